#pragma once

#include "Platform/Foundation/JSONView.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBaseObject;
class QVChatMessage;

// Turns chat payloads (a history page, or one publication) into messages and events.
class QVChatMessagesFactory {
public:
    // `objects`, an array of JSON objects, newest first, gives QVChatEvent (an object with a
    // "type" key, null included) and QVChatMessage objects, oldest first. Each message gets its
    // type from the sender and recipient, and the status sent. Anything but an array gives none;
    // elements that are not objects are dropped.
    static std::vector<std::shared_ptr<QVBaseObject>>
    chatMessagesFromObjectsCurrentUserID(const nlohmann::json& objects,
                                         const std::optional<std::string>& currentUserID);
    // One message from a JSON object, made as the array's are.
    static std::shared_ptr<QVChatMessage>
    chatMessageFromObjectCurrentUserID(platform::JSONView object,
                                       const std::optional<std::string>& currentUserID);
};

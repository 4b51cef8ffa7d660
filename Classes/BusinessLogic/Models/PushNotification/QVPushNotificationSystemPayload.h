#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QVChatMessage;

// The platform's part of a push ("aps"), with the chat keys of a chat-message push.
class QVPushNotificationSystemPayload
    : public QVModel<QVPushNotificationSystemPayload, QVBaseObject> {
public:
    std::optional<std::string> alert;
    uint64_t badge = 0;
    std::optional<std::string> sound;
    bool contentAvailable = false;
    // Selects the actions the platform offers: "bookmark_discuss", "bookmark" or "discuss".
    std::optional<std::string> category;
    std::optional<std::string> chatID;
    // The chat's display name ("description").
    std::optional<std::string> chatDisplayName;
    // The other member of a one-to-one chat; the key is "recipientProfileId" here.
    std::optional<std::string> recipientProfileID;
    // Read without the chat-message factory, so its type and status stay 0.
    std::shared_ptr<QVChatMessage> chatMessage;

    static const ObjectMapping& objectMapping();
};

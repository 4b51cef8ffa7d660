#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVSendChatMessageRequestParameters final : public QVBaseRequestParameters {
public:
    // Matches the server's publication of the message to the local copy.
    std::optional<std::string> localUUID;
    std::optional<std::string> chatID;
    std::optional<std::string> message;
    std::optional<std::string> messageObjectID;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};

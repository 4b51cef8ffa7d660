/*
 * Extends the chat event's path values by one, the ID of the message the event concerns.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/Chat/QVSendChatEventRequestPathComponents.h"

class QVSendChatMessageEventRequestPathComponents final
    : public QVSendChatEventRequestPathComponents {
public:
    std::optional<std::string> messageID;

    std::vector<std::string> placeholderValues() const override;
};

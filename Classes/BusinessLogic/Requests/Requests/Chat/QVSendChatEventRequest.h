/*
 * Posts a chat event with its data in the path alone: two slots, filled by its own path
 * components, and no parameters. Only the status is read.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/Chat/QVSendChatEventRequestPathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSendChatEventRequest final : public QVRequestRow<QVSendChatEventRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "messenger/%@/notification/%@/"};
    using PathComponents = QVSendChatEventRequestPathComponents;
    using Answer = QVStatusAnswer;
};

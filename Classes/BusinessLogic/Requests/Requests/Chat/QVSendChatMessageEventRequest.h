/*
 * Posts an event about a chat message; the path has three slots, one more than the plain chat
 * event, hence path components of its own. There are no parameters.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/Chat/QVSendChatMessageEventRequestPathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSendChatMessageEventRequest final : public QVRequestRow<QVSendChatMessageEventRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "messenger/%@/notification/%@/%@/"};
    using PathComponents = QVSendChatMessageEventRequestPathComponents;
    using Answer = QVStatusAnswer;
};

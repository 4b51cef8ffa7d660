/*
 * Posts a chat message to messenger/publish/; the path has no slot, so whatever names the chat
 * must travel in the parameters. Only the status is read.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVSendChatMessageRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSendChatMessageRequest final : public QVRequestRow<QVSendChatMessageRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "messenger/publish/"};
    using Parameters = QVSendChatMessageRequestParameters;
    using Answer = QVStatusAnswer;
};

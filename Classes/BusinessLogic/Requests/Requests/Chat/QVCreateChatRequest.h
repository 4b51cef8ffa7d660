/*
 * Posts the parameters of a new chat to messenger/chat/ and maps the chat under "chat", so the
 * caller needs no second request to get it.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVCreateChatRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVCreateChatRequest final : public QVRequestRow<QVCreateChatRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "messenger/chat/"};
    using Parameters = QVCreateChatRequestParameters;
    using Answer = QVModelAnswer<QVChat, "chat">;
};

/*
 * Posts the parameters of a new group chat to messenger/group/; the answer maps to the same model
 * and key as a chat created through messenger/chat/.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVCreateGroupChatRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVCreateGroupChatRequest final : public QVRequestRow<QVCreateGroupChatRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "messenger/group/"};
    using Parameters = QVCreateGroupChatRequestParameters;
    using Answer = QVModelAnswer<QVChat, "chat">;
};

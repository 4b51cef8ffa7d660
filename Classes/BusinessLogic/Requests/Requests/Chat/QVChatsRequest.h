/*
 * Gets the list of chats together with a count from the same answer.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelsAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVChatsRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVChatsRequest final : public QVRequestRow<QVChatsRequest> {
public:
    /* "chats" maps to the same model that a single chat request yields, while "newMessages" is a
       plain unsigned number beside the list. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "messenger/list2/"};
    using Parameters = QVChatsRequestParameters;
    using Answer =
        QVAnswers<QVModelsAnswer<QVChat, "chats">, QVValueAnswer<uint64_t, "newMessages">>;
};

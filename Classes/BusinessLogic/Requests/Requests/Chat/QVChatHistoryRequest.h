/*
 * Gets a chat's history in portions: the messages, and with them a cursor read from
 * "last_timestamp".
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVCursorAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVChatHistoryRequestParameters.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the chat.
class QVChatHistoryRequest final : public QVRequestRow<QVChatHistoryRequest> {
public:
    // The messages stay raw JSON, unlike the chats of the other messenger requests, so turning
    // them into models is left to the code that receives them.
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET,
                                                 "messenger/history/%@/"};
    using Parameters = QVChatHistoryRequestParameters;
    using PathComponents = QVBasePathComponents;
    using Answer =
        QVAnswers<QVValueAnswer<nlohmann::json, "messages">, QVCursorAnswer<"last_timestamp">>;
};

/*
 * Gets one chat by its id and maps the model under "chat", the same key the requests that create a
 * chat read from their answers.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the chat.
class QVChatRequest final : public QVRequestRow<QVChatRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "messenger/detail/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVModelAnswer<QVChat, "chat">;
};

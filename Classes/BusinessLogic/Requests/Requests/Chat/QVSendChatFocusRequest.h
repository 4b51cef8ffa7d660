/*
 * Posts a focus notification for a chat; the event name is fixed in the path, so the chat's id is
 * the one value a caller gives.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the chat.
class QVSendChatFocusRequest final : public QVRequestRow<QVSendChatFocusRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "messenger/%@/notification/focus/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};

/*
 * Changes a group chat's title, with the chat in the path and the title in the parameters.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVUpdateTitleForGroupChatRequestParameters.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the chat.
class QVUpdateTitleForGroupChatRequest final
    : public QVRequestRow<QVUpdateTitleForGroupChatRequest> {
public:
    // The answer is read for its status alone, so a caller that shows the new title has to use the
    // one it sent.
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "messenger/group-title/%@/"};
    using Parameters = QVUpdateTitleForGroupChatRequestParameters;
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};

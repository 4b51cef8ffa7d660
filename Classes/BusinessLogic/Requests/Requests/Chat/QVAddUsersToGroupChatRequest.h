/*
 * Adds users to an existing group chat and reads back the "members" list and the chat's id from
 * one answer.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelsAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVAddUsersToGroupChatRequestParameters.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the chat.
class QVAddUsersToGroupChatRequest final : public QVRequestRow<QVAddUsersToGroupChatRequest> {
public:
    // The chat goes into the path and the users into the parameters, so a caller sets both.
    // "chat_id" is read as an optional, which leaves room for an answer without it.
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::PUT, "messenger/group/%@/"};
    using Parameters = QVAddUsersToGroupChatRequestParameters;
    using PathComponents = QVBasePathComponents;
    using Answer = QVAnswers<QVModelsAnswer<QVChatMember, "members">,
                             QVValueAnswer<std::optional<std::string>, "chat_id">>;
};

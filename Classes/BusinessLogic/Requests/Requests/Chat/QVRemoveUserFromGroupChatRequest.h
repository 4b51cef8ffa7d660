/*
 * Removes one user from a group chat and reads back the ids of the profile and the chat, both
 * optional.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/Chat/QVRemoveUserFromChatGroupPathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVRemoveUserFromGroupChatRequest final
    : public QVRequestRow<QVRemoveUserFromGroupChatRequest> {
public:
    /* Two slots need two ids in the right order; the first stands where the request that adds
       users puts the chat. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::DELETE,
                                                 "messenger/group/%@/%@/"};
    using PathComponents = QVRemoveUserFromChatGroupPathComponents;
    using Answer = QVAnswers<QVValueAnswer<std::optional<std::string>, "profile_id">,
                             QVValueAnswer<std::optional<std::string>, "chat_id">>;
};

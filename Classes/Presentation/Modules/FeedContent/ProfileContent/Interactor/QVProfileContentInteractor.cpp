/*
 * Runs the profile page's two requests, loading a user and opening a chat, and reports each result
 * to the output. Both follow one pattern: start the service call, then look up the output on
 * completion and send it either the error or the result.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Interactor/QVProfileContentInteractor.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Chat/QVChatService.h"
#include "Classes/BusinessLogic/Services/Users/QVUsersService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Interactor/QVProfileContentInteractorOutput.h"

void QVProfileContentInteractor::loadUserWithUniqueID(const std::string& uniqueID) {
    // Held by the completion, so the interactor lives until the service answers, even if the page
    // closes first.
    auto self = std::static_pointer_cast<QVProfileContentInteractor>(shared_from_this());
    QVRequired(*this, usersService, "usersService")
        .userWithUniqueIDCompletion(uniqueID, [self, uniqueID](std::shared_ptr<QVUser> user,
                                                               std::optional<QVError> error) {
            // Looked up only now, because the output may have gone during the request; the result
            // is then dropped.
            auto out = std::dynamic_pointer_cast<QVProfileContentInteractorOutput>(self->output());
            if (!out) return;
            // An error takes precedence over any user that came with it. The failure carries the
            // requested ID, so the output can tell which load it belongs to.
            if (error)
                out->loadUserWithUniqueIDFailedWithError(uniqueID, *error);
            else
                out->userLoaddedSuccessfully(user);
        });
}

void QVProfileContentInteractor::createChatWithUserID(const std::string& userID) {
    auto self = std::static_pointer_cast<QVProfileContentInteractor>(shared_from_this());
    // The ID is captured by value, since the caller's string may be gone when the answer comes.
    QVRequired(*this, chatService, "chatService")
        .createChatWithUserIDCompletion(userID, [self, userID](std::shared_ptr<QVChat> chat,
                                                               std::optional<QVError> error) {
            auto out = std::dynamic_pointer_cast<QVProfileContentInteractorOutput>(self->output());
            if (!out) return;
            if (error)
                out->didFailToCreateChatWithUserIDError(userID, *error);
            else
                out->didCreateChat(chat);
        });
}

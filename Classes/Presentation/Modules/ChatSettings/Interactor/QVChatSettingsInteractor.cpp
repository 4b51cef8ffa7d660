/*
 * Passes group changes on to the services and turns their completions into calls on the output. A
 * request is checked first where it needs an id, then sent, and its reply ends in either a success
 * or a failure call. The output is held weakly and looked up again when the reply comes, so a
 * reply that outlives it is dropped. Leaving a group and deleting the local chat are separate
 * steps, and the caller has to ask for both.
 */
#include "Classes/Presentation/Modules/ChatSettings/Interactor/QVChatSettingsInteractor.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Chat/QVChatService.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorage.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ChatSettings/Interactor/QVChatSettingsInteractorOutput.h"
#include "Platform/Foundation/LocalizedString.h"

namespace {

// A function and not a constant, so the localized text is looked up at each failure. Leaving uses
// the same code, -410, with a text of its own.
QVError missingIDError() {
    return ApplicationErrors::errorWithCodeAndMessage(
        QVChatSettingsInteractor::kQVChatSettingsMissingIDError,
        QVLocalizedString("This member cannot be removed."));
}

} // namespace

void QVChatSettingsInteractor::addUsersWithIDsToChatWithID(const std::vector<std::string>& usersIDs,
                                                           const std::string& chatID) {
    // Only a weak pointer goes into the completion, so a pending request does not keep the
    // interactor alive. The other requests here capture a shared one and hold the interactor until
    // their completion is released.
    std::weak_ptr<QVChatSettingsInteractor> weak = weak_from_this();
    QVRequired(*this, chatService, "chatService")
        .addMembersWithIDsToChatWithIDCompletion(
            usersIDs, chatID,
            [weak, usersIDs](std::vector<std::shared_ptr<QVChatMember>> members,
                             std::optional<std::string> answeredChatID,
                             std::optional<QVError> error) {
                // Locking gives a strong reference for the rest of the callback. A released
                // interactor and a released output both end in a null target, and the reply is
                // then ignored.
                auto self = weak.lock();
                auto target = self ? self->output.lock() : nullptr;
                if (!target) return;
                if (error)
                    target->didFailToAddUsersWithIDsToChatWithIDWithError(usersIDs, answeredChatID,
                                                                          *error);
                else
                    target->didAddChatMembersToChatWithID(members, answeredChatID);
            });
}

// The completion brings only an error, so the title and chat id are captured by copy to tell the
// output which change succeeded or failed. The references passed in may be gone by then. Since
// shared_from_this is used, the interactor must already be owned by a shared_ptr.
void QVChatSettingsInteractor::changeTitleForChatWithID(const std::string& title,
                                                        const std::string& chatID) {
    QVRequired(*this, chatService, "chatService")
        .changeTitleForChatWithIDCompletion(
            title, chatID,
            [self = shared_from_this(), title, chatID](std::optional<QVError> error) {
                auto target = self->output.lock();
                if (!target) return;
                if (error)
                    target->didFailToChangeTitleInChatWithIDWithError(title, chatID, *error);
                else
                    target->didChangeTitleInChatWithID(title, chatID);
            });
}

void QVChatSettingsInteractor::removeChatMemberFromChatWithID(
    const std::shared_ptr<QVChatMember>& member, const std::string& chatID) {
    // A null member and a member without an id both become an empty string, so one test covers
    // them. For example, a member with no uniqueID in chat "g1" gives memberID "", and the output
    // gets error -410 with nothing sent.
    const std::string memberID = member ? member->uniqueID.value_or("") : std::string();
    if (memberID.empty() || chatID.empty()) {
        // This failure reaches the output before the method returns, unlike a reply that arrives
        // later, so the caller must have its own state ready before asking.
        if (auto target = output.lock())
            target->didFailToRemoveChatMemberFromChatWithIDWithError(member, chatID,
                                                                     missingIDError());
        return;
    }
    QVRequired(*this, chatService, "chatService")
        .removeMemberWithIDFromChatWithIDCompletion(
            memberID, chatID,
            [self = shared_from_this(), member](std::optional<std::string>,
                                                std::optional<std::string> answeredChatID,
                                                std::optional<QVError> error) {
                auto target = self->output.lock();
                if (!target) return;
                // The output gets the chat id from the reply, which may have no value, and not the
                // one that was requested. The member is the captured original.
                if (error)
                    target->didFailToRemoveChatMemberFromChatWithIDWithError(member, answeredChatID,
                                                                             *error);
                else
                    target->didRemoveChatMemberFromChatWithID(member, answeredChatID);
            });
}

// Leaving is the removal of oneself: the same service call as for another member, with the current
// user's id. The answer goes to the leave callbacks, so the output can tell the two apart.
void QVChatSettingsInteractor::leaveChatWithID(const std::string& chatID) {
    const std::string profileID = currentUserID();
    if (profileID.empty() || chatID.empty()) {
        if (auto target = output.lock())
            target->didFailToLeaveChatWithIDWithError(
                chatID, ApplicationErrors::errorWithCodeAndMessage(
                            kQVChatSettingsMissingIDError,
                            QVLocalizedString("You cannot leave this group now.")));
        return;
    }
    QVRequired(*this, chatService, "chatService")
        .removeMemberWithIDFromChatWithIDCompletion(
            profileID, chatID,
            [self = shared_from_this()](std::optional<std::string>,
                                        std::optional<std::string> answeredChatID,
                                        std::optional<QVError> error) {
                auto target = self->output.lock();
                if (!target) return;
                if (error)
                    target->didFailToLeaveChatWithIDWithError(answeredChatID, *error);
                else
                    target->didLeaveChatWithID(answeredChatID);
            });
}

// Touches only the local storage and reports nothing back. A null chat is skipped before the
// storage service is even looked at.
void QVChatSettingsInteractor::deleteChat(const std::shared_ptr<QVChat>& chat) {
    if (chat) QVRequired(*this, chatStorageService, "chatStorageService").deleteChat(chat);
}

// Returns an empty string when the storage, the session, the user or the id is absent.
// leaveChatWithID relies on this to refuse the request, so empty must go on meaning that no user
// is known.
std::string QVChatSettingsInteractor::currentUserID() {
    const auto session = sessionStorage ? sessionStorage->session() : nullptr;
    if (!session || !session->user) return {};
    return session->user->uniqueID.value_or("");
}

void QVChatSettingsInteractor::fetchMessengerConfiguration() {
    QVRequired(*this, messengerConfigurationStorage, "messengerConfigurationStorage")
        .fetchConfigurationWithCompletion(
            [self = shared_from_this()](std::shared_ptr<QVMessengerConfiguration> configuration,
                                        std::optional<QVError>) {
                // The error is not passed on, and the configuration goes out just as it came, so
                // the output has to be ready for a null pointer.
                if (auto target = self->output.lock())
                    target->didFetchMessengerConfiguration(configuration);
            });
}

/*
 * Runs the group settings screen: view events become interactor requests, and the interactor's
 * answers update the shared state and then the view. Two member lists are kept apart:
 * state->chatMembers is what the screen shows, and state->chat->members is what the server has
 * confirmed. A removal leaves the first list at once and the second only on success, waiting
 * meanwhile among the remove candidates. Requests put up the loading indicator and both outcomes
 * take it down. configureModuleWithChat has to run before the view events, since they work on the
 * chat it stores.
 */
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsPresenter.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ChatSettings/Interactor/QVChatSettingsInteractorInput.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsState.h"
#include "Classes/Presentation/Modules/ChatSettings/Router/QVChatSettingsRouterInput.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewInput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Net/URLError.h"

#include <algorithm>

namespace {

using Members = std::vector<std::shared_ptr<QVChatMember>>;

// One person is one profile id, whatever else differs between two copies of the member.
bool samePerson(const std::shared_ptr<QVChatMember>& one,
                const std::shared_ptr<QVChatMember>& other) {
    // Two nulls match and a null never matches a member, which also keeps the dereferences below
    // valid.
    if (!one || !other) return one == other;
    // An id on one side only means different people, because an empty optional never equals a
    // filled one: id "7" against no id is false even when the names agree.
    if (one->uniqueID || other->uniqueID) return one->uniqueID == other->uniqueID;
    // Reached only when neither copy has an id, so the whole members are compared.
    return *one == *other;
}

bool listsPerson(const Members& members, const std::shared_ptr<QVChatMember>& member) {
    return std::any_of(members.begin(), members.end(),
                       [&](const auto& listed) { return samePerson(listed, member); });
}

// Removes every matching entry, not just the first, so duplicates of one person disappear
// together.
void erasePerson(Members& members, const std::shared_ptr<QVChatMember>& member) {
    std::erase_if(members, [&](const auto& listed) { return samePerson(listed, member); });
}

} // namespace

void QVChatSettingsPresenter::configureModuleWithChat(const std::shared_ptr<QVChat>& chat) {
    state->chat = chat;
    // This is a copy, so taking someone off the screen's list leaves the chat's confirmed list
    // untouched until the server answers. A null chat or one without members gives an empty list.
    state->chatMembers = chat && chat->members ? *chat->members : Members{};
    // Candidates left from an earlier chat would otherwise be put back into this chat's list by a
    // late failure.
    state->removeCandidatesFromChatMembers.clear();
    state->currentUserID = QVRequired(*this, interactor, "interactor").currentUserID();
}

// Gives an empty string when there is no chat or the chat has no id.
std::string QVChatSettingsPresenter::chatID() const {
    return state->chat ? state->chat->uniqueID.value_or("") : std::string();
}

void QVChatSettingsPresenter::displayMembersByConfiguration() {
    auto shown = view.lock();
    if (!shown) return;
    // False until the configuration has been fetched, so the first display passes no permission to
    // edit and the display after the fetch corrects it.
    const bool groupEnabled =
        state->messengerConfiguration && state->messengerConfiguration->isGroupEnabled;
    shown->displayChatMembersFromChatCurrentUserIDCanEdit(state->chatMembers, state->chat,
                                                          state->currentUserID, groupEnabled);
}

// Used after the list or the edit mode changes; unlike displayMembersByConfiguration it passes the
// current edit mode instead of the group setting.
void QVChatSettingsPresenter::redisplayMembers() {
    if (auto shown = view.lock())
        shown->displayChatMembersFromChatCurrentUserIDEditedMode(
            state->chatMembers, state->chat, state->currentUserID, state->editedMode);
}

void QVChatSettingsPresenter::showFailure(const QVError& error,
                                          std::function<void(QVChatSettingsPresenter&)> retry) {
    auto shown = view.lock();
    if (!shown) return;
    // Any error outside the URL domain counts as the server's refusal, for which repeating the
    // same call is not offered.
    if (error.domain != platform::kURLErrorDomain) {
        const std::string reason = error.localizedDescription();
        shown->showInfoAlertWithTitleMessage(
            "", reason.empty() ? QVLocalizedString("The group could not be changed.") : reason);
        return;
    }
    // The view keeps this block for as long as the alert needs it, so it holds the presenter
    // weakly; if the screen is gone by then, the retry does nothing.
    std::weak_ptr<QVChatSettingsPresenter> weak = weak_from_this();
    shown->showConnectionErrorWithRetryBlock(error, [weak, retry = std::move(retry)] {
        if (auto self = weak.lock()) retry(*self);
    });
}

void QVChatSettingsPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) shown->setupInitialState();
    // Shows the known members straight away instead of waiting for the fetch below, whose answer
    // displays them again.
    displayMembersByConfiguration();
    QVRequired(*this, interactor, "interactor").fetchMessengerConfiguration();
}

void QVChatSettingsPresenter::didFetchMessengerConfiguration(
    const std::shared_ptr<QVMessengerConfiguration>& configuration) {
    state->messengerConfiguration = configuration;
    if (auto shown = view.lock()) shown->showEditButton();
    displayMembersByConfiguration();
}

bool QVChatSettingsPresenter::canShowEditButton() {
    // Counts the confirmed members, so a pending removal does not change the answer. With groups
    // enabled, two confirmed members give true and one gives false; before the configuration
    // arrives the result is false.
    return state->chat && state->chat->members && state->chat->members->size() > 1 &&
           state->messengerConfiguration && state->messengerConfiguration->isGroupEnabled;
}

void QVChatSettingsPresenter::didTriggerEditButton() {
    // Set before redisplayMembers, which reads it to draw the rows in the new mode.
    state->editedMode = true;
    if (auto shown = view.lock()) {
        shown->showDoneButton();
        shown->enableEditMode();
    }
    redisplayMembers();
}

void QVChatSettingsPresenter::didTriggerDoneButton() {
    state->editedMode = false;
    if (auto shown = view.lock()) {
        shown->showEditButton();
        shown->disableEditMode();
    }
    redisplayMembers();
}

void QVChatSettingsPresenter::didSelectChatMember(const std::shared_ptr<QVChatMember>& member) {
    if (!member) return;
    // The router opens content from feed objects, so the member is wrapped in a people object
    // carrying just the id and the name.
    auto people = std::make_shared<QVFeedPeople>();
    people->uniqueID = member->uniqueID;
    people->title = member->name;
    QVRequired(*this, router, "router").showContentWithObjectAtIndexWithType(people, 0, 0);
}

// Rename.

void QVChatSettingsPresenter::didTriggerChangeTitleWithTitle(const std::string& title) {
    if (auto shown = view.lock()) shown->showLoading();
    // The chat keeps its old name here; didChangeTitleInChatWithID writes the new one after the
    // server accepts it.
    QVRequired(*this, interactor, "interactor").changeTitleForChatWithID(title, chatID());
}

void QVChatSettingsPresenter::didChangeTitleInChatWithID(const std::string& title,
                                                         const std::string&) {
    if (auto shown = view.lock()) shown->hideLoading();
    // The chat object is shared with the conversation, so the new name is visible there as well.
    if (state->chat) state->chat->displayName = title;
}

void QVChatSettingsPresenter::didFailToChangeTitleInChatWithIDWithError(const std::string& title,
                                                                        const std::string& chatID,
                                                                        const QVError& error) {
    if (auto shown = view.lock()) shown->hideLoading();
    // Captures the title and chat id of the failed request, so the retry repeats exactly that
    // request. Loading was hidden just above and has to be shown again.
    showFailure(error, [title, chatID](QVChatSettingsPresenter& self) {
        if (auto shown = self.view.lock()) shown->showLoading();
        self.interactor->changeTitleForChatWithID(title, chatID);
    });
}

// Additions.

void QVChatSettingsPresenter::didTriggerAddPersonEvent() {
    // Ids of the people already listed, which the picker disables. Members without an id are
    // skipped, and someone whose removal is pending is off the list and therefore not disabled.
    std::vector<std::string> ids;
    for (const auto& member : state->chatMembers)
        if (member && member->uniqueID) ids.push_back(*member->uniqueID);
    // shared_from_this hands the presenter over as the picker's output, so the choice returns
    // through didSelectChatUsersWithIDs.
    QVRequired(*this, router, "router")
        .openChatsUsersModuleWithDisabledUsersIDsOutput(ids, shared_from_this());
}

void QVChatSettingsPresenter::didSelectChatUsersWithIDs(const std::vector<std::string>& usersIDs) {
    // An empty choice sends no request, so loading must not be shown: no answer would come to hide
    // it.
    if (usersIDs.empty()) return;
    if (auto shown = view.lock()) shown->showLoading();
    QVRequired(*this, interactor, "interactor").addUsersWithIDsToChatWithID(usersIDs, chatID());
}

void QVChatSettingsPresenter::didAddChatMembersToChatWithID(const Members& members,
                                                            const std::optional<std::string>&) {
    if (auto shown = view.lock()) shown->hideLoading();
    // The confirmed list is extended separately because the screen's list may lack pending
    // removals. With A and B confirmed and B being removed, adding C makes the screen show A, C
    // and the chat hold A, B, C.
    Members confirmed = state->chat && state->chat->members ? *state->chat->members : Members{};
    for (const auto& member : members) {
        if (!member) continue;
        // Each list is checked on its own, so a person already in one of them is not entered twice
        // there.
        if (!listsPerson(state->chatMembers, member)) state->chatMembers.push_back(member);
        if (!listsPerson(confirmed, member)) confirmed.push_back(member);
    }
    // Also gives a member list to a chat that had none before.
    if (state->chat) state->chat->members = confirmed;
    redisplayMembers();
    if (auto shown = view.lock()) shown->showEditButton();
}

void QVChatSettingsPresenter::didFailToAddUsersWithIDsToChatWithIDWithError(
    const std::vector<std::string>& usersIDs, const std::optional<std::string>&,
    const QVError& error) {
    if (auto shown = view.lock()) shown->hideLoading();
    // Retrying goes through the same entry as a fresh choice, which shows loading again and reads
    // the chat id anew.
    showFailure(error, [usersIDs](QVChatSettingsPresenter& self) {
        self.didSelectChatUsersWithIDs(usersIDs);
    });
}

// Removals.

void QVChatSettingsPresenter::didTriggerDeleteMember(const std::shared_ptr<QVChatMember>& member) {
    if (member) removeMember(member);
}

// Shared by the first attempt and the retry. The member leaves the screen before the request goes
// out, and the candidate entry is what allows a failure to bring the member back.
void QVChatSettingsPresenter::removeMember(const std::shared_ptr<QVChatMember>& member) {
    if (auto shown = view.lock()) shown->showLoading();
    erasePerson(state->chatMembers, member);
    // Keeps one entry per person, so repeated requests for the same member do not pile up.
    if (!listsPerson(state->removeCandidatesFromChatMembers, member))
        state->removeCandidatesFromChatMembers.push_back(member);
    redisplayMembers();
    QVRequired(*this, interactor, "interactor").removeChatMemberFromChatWithID(member, chatID());
}

void QVChatSettingsPresenter::didRemoveChatMemberFromChatWithID(
    const std::shared_ptr<QVChatMember>& member, const std::optional<std::string>&) {
    if (auto shown = view.lock()) shown->hideLoading();
    // Settled: with the candidate entry gone, a later failure for this person no longer puts them
    // back on the list.
    erasePerson(state->removeCandidatesFromChatMembers, member);
    // Only this member is confirmed gone: others may still be waiting for the server.
    if (state->chat && state->chat->members) erasePerson(*state->chat->members, member);
    // Edit mode goes on while there is still someone to manage. Going from three confirmed members
    // to two returns here; going from two to one ends editing below.
    if (canShowEditButton()) return;
    didTriggerDoneButton();
    if (auto shown = view.lock()) shown->showEditButton();
}

void QVChatSettingsPresenter::didFailToRemoveChatMemberFromChatWithIDWithError(
    const std::shared_ptr<QVChatMember>& member, const std::optional<std::string>& chatID,
    const QVError& error) {
    if (auto shown = view.lock()) shown->hideLoading();
    // Without a member there is nothing to restore or to retry.
    if (!member || !chatID) return;
    auto& candidates = state->removeCandidatesFromChatMembers;
    // Restores only a member still pending, so a second failure for the same removal adds no
    // duplicate. From A, B, C, removing B shows A, C, and the failure shows A, C, B.
    if (listsPerson(candidates, member)) {
        erasePerson(candidates, member);
        state->chatMembers.push_back(member);
    }
    redisplayMembers();
    // The retry runs the whole removal again, taking the member off the list and marking them
    // pending once more.
    showFailure(error, [member](QVChatSettingsPresenter& self) { self.removeMember(member); });
}

// Leaving.

void QVChatSettingsPresenter::didTriggerLeaveChatEvent() {
    if (auto shown = view.lock()) shown->showLoading();
    QVRequired(*this, interactor, "interactor").leaveChatWithID(chatID());
}

void QVChatSettingsPresenter::didLeaveChatWithID(const std::optional<std::string>&) {
    if (auto shown = view.lock()) shown->hideLoading();
    // Deletion waits for the confirmed leave, so a failed attempt keeps the chat. The contacts
    // screen opens afterwards.
    QVRequired(*this, interactor, "interactor").deleteChat(state->chat);
    QVRequired(*this, router, "router").openChatsContactsModule();
}

void QVChatSettingsPresenter::didFailToLeaveChatWithIDWithError(
    const std::optional<std::string>& chatID, const QVError& error) {
    if (auto shown = view.lock()) shown->hideLoading();
    // A missing id becomes an empty string here, so the block owns a plain string.
    showFailure(error, [chatID = chatID.value_or("")](QVChatSettingsPresenter& self) {
        if (auto shown = self.view.lock()) shown->showLoading();
        self.interactor->leaveChatWithID(chatID);
    });
}

/*
 * Runs the picker between the screen, the interactor and the opener. Screen events change the
 * state or start a fetch; answers come back, are narrowed to one-to-one chats, shown, and then
 * marked as disabled or picked from the state. The picks live in the state and not in the rows,
 * which is why they outlast reloads and searches. The search text is kept twice, in the shared
 * storage and in the state, and the two have to change together because answers are checked
 * against the state.
 */
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersPresenter.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/States/ChatsUsers/QVChatsUsersState.h"
#include "Classes/Core/Categories/NSArray+Predicate.h"
#include "Classes/Presentation/Modules/ChatsUsers/Interactor/QVChatsUsersInteractorInput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleOutput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Router/QVChatsUsersRouterInput.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewInput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

#include <algorithm>

namespace {

// Applies only when a group is to be created; picking for the opener has no minimum.
constexpr size_t kLeastPicksForGroup = 2;

// False when the list or the ID is missing, so a chat without a profile ID matches nothing.
bool holdsProfileID(const std::optional<std::vector<std::string>>& ids,
                    const std::optional<std::string>& id) {
    return ids && id && std::find(ids->begin(), ids->end(), *id) != ids->end();
}

std::optional<std::string> chatIDOf(const std::shared_ptr<QVChat>& chat) {
    return chat ? chat->uniqueID : std::nullopt;
}

} // namespace

// Module input.

void QVChatsUsersPresenter::configureModuleWithDisabledUsersIDsShouldCreateGroupChatTitle(
    const std::optional<IDs>& ids, bool shouldCreateGroupChat,
    const std::optional<std::string>& title) {
    // Both configure calls write the title and the mode, so the later call decides them; the ID
    // list of the other call is kept.
    state->title = title;
    state->shouldCreateGroupChat = shouldCreateGroupChat;
    state->initiallyDisabledUsersIDs = ids;
}

void QVChatsUsersPresenter::configureModuleWithSelectedUsersIDsShouldCreateGroupChatTitle(
    const std::optional<IDs>& ids, bool shouldCreateGroupChat,
    const std::optional<std::string>& title) {
    state->title = title;
    state->shouldCreateGroupChat = shouldCreateGroupChat;
    state->initiallySelectedUsersIDs = ids;
}

void QVChatsUsersPresenter::setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) {
    // An opener of another type becomes null here; the picker then works and closes without
    // reporting.
    moduleOutput = std::dynamic_pointer_cast<QVChatsUsersModuleOutput>(output);
}

// View output.

// A search text left on the shared list by another screen would filter this list and make every
// answer stale, so the picker starts from the whole list.
void QVChatsUsersPresenter::didTriggerViewReadyEvent() {
    interactor->setSearchQuery(std::nullopt);
    auto screen = view.lock();
    if (!screen) return;
    screen->setupInitialState();
    if (state->title) screen->setTitle(*state->title);
    // This starts the first load: the spinner's refresh action comes back as
    // didTriggerPullToRefreshEvent, which fetches.
    screen->triggerPullToRefresh();
    screen->enablePullToRefresh(false);
}

void QVChatsUsersPresenter::didTriggerPullToRefreshEvent() {
    // Works once: the refresh started by a search's first text is swallowed, and the next one
    // fetches again.
    if (searchRefreshStarted_) {
        searchRefreshStarted_ = false;
        return;
    }
    interactor->fetchChats();
}

void QVChatsUsersPresenter::didTriggerInfiniteScrollEvent() {
    interactor->fetchNextChats();
}

void QVChatsUsersPresenter::didTriggerCancelEvent() {
    router->close();
}

void QVChatsUsersPresenter::didTriggerApplyEvent() {
    const auto ids = selectedProfileIDs();
    if (!state->shouldCreateGroupChat) {
        if (moduleOutput) moduleOutput->didSelectChatUsersWithIDs(ids);
        router->close();
        return;
    }
    auto screen = view.lock();
    // One pick shows the alert and leaves the picker open; two go on to create the group.
    if (state->selectedUsers.size() < kLeastPicksForGroup) {
        if (screen)
            screen->showInfoAlertWithTitleMessage("", QVLocalizedString("Select at least 2 users"));
        return;
    }
    if (screen) screen->showLoaderView();
    // No group title is passed; the title in the state is the screen's own. The loader shown above
    // is hidden by both the success and the failure answer.
    interactor->createGroupChatWithTitleUserIDs(std::nullopt, ids);
}

void QVChatsUsersPresenter::didTriggerRetryEvent() {
    if (auto screen = view.lock()) screen->triggerPullToRefresh();
}

void QVChatsUsersPresenter::didSelectObject(const std::shared_ptr<QVChat>& chat) {
    if (!chat) return;
    // Compared by chat ID, so the same chat arriving as a new object after a reload is not added
    // twice. New picks go to the end, which gives the opener the order of picking.
    if (ArrayPredicate::objectsWithValueForKeyPath(state->selectedUsers, chat->uniqueID, chatIDOf)
            .empty())
        state->selectedUsers.push_back(chat);
}

void QVChatsUsersPresenter::didDeselectObject(const std::shared_ptr<QVChat>& chat) {
    if (!chat) return;
    std::erase_if(state->selectedUsers, [&](const std::shared_ptr<QVChat>& picked) {
        return chatIDOf(picked) == chat->uniqueID;
    });
}

void QVChatsUsersPresenter::didTriggerSearchStartEditingEvent() {
    state->searchEnabled = true;
    if (auto screen = view.lock()) screen->enableSearchModeAnimated();
}

// Every text fetches once; the first text of a search also empties the list and shows the
// spinner, whose own refresh does not fetch again.
void QVChatsUsersPresenter::didTriggerSearchEventWithText(const std::string& text) {
    // Must come before fetchChats, which reads its query from the storage.
    interactor->setSearchQuery(text);
    // Looks at the previous text, not the new one: "a" after no text clears the list, "an" after
    // "a" does not, and any text after "" clears it again.
    if (platform::isNilOrEmpty(state->searchQuery)) {
        if (auto screen = view.lock()) {
            screen->displayObjects(Chats{});
            // Set before the spinner starts, so the flag is already up when the refresh action
            // arrives.
            searchRefreshStarted_ = true;
            screen->triggerPullToRefresh();
        }
    }
    // Has to match the text given to the storage, or didFetchChatsForSearchQuery would drop the
    // answer.
    state->searchQuery = text;
    interactor->fetchChats();
}

void QVChatsUsersPresenter::didTriggerSearchCancelEvent() {
    state->searchEnabled = false;
    if (auto screen = view.lock()) {
        screen->disableSearchModeAnimated();
        screen->displayObjects(Chats{});
    }
    // Cleared in the state and the storage before fetching, so the answers for the whole list are
    // accepted. The picks are left alone.
    state->searchQuery = std::nullopt;
    interactor->setSearchQuery(std::nullopt);
    interactor->fetchChats();
}

// Interactor output.

void QVChatsUsersPresenter::didFetchChatsForSearchQuery(const Chats& chats, const Query& query) {
    // With "ann" in the state, a late answer for "an" stops here and leaves the spinner to the
    // newer one. No text and "" also count as different.
    if (query != state->searchQuery) return;
    auto screen = view.lock();
    if (!screen) return;
    // A flag still up at this point would swallow the member's next refresh.
    searchRefreshStarted_ = false;
    screen->endPullToRefreshAnimation();
    // Judged on the full page before filtering: a page of groups only shows no rows, yet more
    // pages may follow.
    if (!chats.empty()) screen->enableInfiniteScroll(true);
    const Chats users = interactor->chatsUsersForChats(chats);
    // Comes before the marking below, so that the initial picks are already in the state when the
    // rows are marked.
    applyInitialUsers(users);
    screen->displayObjects(users);
    markDisabledAndSelected();
}

void QVChatsUsersPresenter::didFetchNextChatsForSearchQuery(const Chats& chats, const Query&) {
    auto screen = view.lock();
    if (!screen) return;
    screen->endInfiniteScrollAnimation();
    // Only a page with no chats of any kind ends the scrolling, not one whose chats are all
    // filtered out.
    if (chats.empty()) screen->enableInfiniteScroll(false);
    screen->appendObjects(interactor->chatsUsersForChats(chats));
    markDisabledAndSelected();
}

void QVChatsUsersPresenter::didFailToFetchChatsWithError(const QVError& error) {
    auto screen = view.lock();
    if (!screen) return;
    searchRefreshStarted_ = false;
    screen->endPullToRefreshAnimation();
    // Passes no list at all, which differs from the empty list shown when a search starts.
    screen->displayObjects(std::nullopt);
    showConnectionError(error, false);
}

// The rows already shown stay; the retry still reloads from the first page.
void QVChatsUsersPresenter::didFailToFetchNextChatsWithError(const QVError& error) {
    auto screen = view.lock();
    if (!screen) return;
    screen->endPullToRefreshAnimation();
    screen->endInfiniteScrollAnimation();
    showConnectionError(error, false);
}

void QVChatsUsersPresenter::didCreateGroupChat(const std::shared_ptr<QVChat>& chat) {
    if (auto screen = view.lock()) screen->hideLoaderView();
    router->close();
    if (moduleOutput) moduleOutput->didCreateGroupChat(chat);
}

void QVChatsUsersPresenter::didFailToCreateGroupChatWithError(const QVError& error) {
    if (auto screen = view.lock()) screen->hideLoaderView();
    // Here a retry applies again, with the picks still in the state, instead of reloading the
    // list.
    showConnectionError(error, true);
}

// Private.

void QVChatsUsersPresenter::applyInitialUsers(const Chats& users) {
    // Runs once, on the first list that holds a one-to-one chat. Running again would bring back
    // people the member has since deselected, and would add duplicates, because the picks are
    // appended here without a check.
    if (users.empty() || state->usersLoaded) return;
    for (const auto& user : users) {
        if (holdsProfileID(state->initiallySelectedUsersIDs, user->recepientProfileID))
            state->selectedUsers.push_back(user);
        if (holdsProfileID(state->initiallyDisabledUsersIDs, user->recepientProfileID))
            state->disabledUsers.push_back(user);
    }
    state->usersLoaded = true;
}

void QVChatsUsersPresenter::markDisabledAndSelected() {
    auto screen = view.lock();
    if (!screen) return;
    // Sends the complete lists each time, so they can include chats that the current search does
    // not show.
    screen->disableObjects(state->disabledUsers);
    screen->selectObjects(state->selectedUsers);
}

std::vector<std::string> QVChatsUsersPresenter::selectedProfileIDs() const {
    std::vector<std::string> ids;
    for (const auto& user : state->selectedUsers) {
        // Chats without a profile ID are left out: three picks, one of them without an ID, give
        // two IDs, still in picking order.
        if (user->recepientProfileID) ids.push_back(*user->recepientProfileID);
    }
    return ids;
}

void QVChatsUsersPresenter::showConnectionError(const QVError& error, bool retryApply) {
    auto screen = view.lock();
    if (!screen) return;
    // The retry block holds the presenter weakly, so an open error message does not keep it alive,
    // and a retry after it is gone does nothing.
    std::weak_ptr<QVChatsUsersPresenter> weak = weak_from_this();
    screen->showConnectionErrorWithRetryBlock(error, [weak, retryApply] {
        auto self = weak.lock();
        if (!self) return;
        if (retryApply)
            self->didTriggerApplyEvent();
        else
            self->didTriggerRetryEvent();
    });
}

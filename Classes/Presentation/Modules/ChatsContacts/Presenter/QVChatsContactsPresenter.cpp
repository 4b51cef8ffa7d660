/*
 * Turns view events and interactor answers into calls on the view, the router and the interactor,
 * while three state objects hold what must last between those calls. Requests leave through
 * services(); chats and contacts come back later with the query they were asked for, and an answer
 * that no longer matches contactsState->searchQuery leaves the lists alone. usersModeEnabled and
 * isOpenedModally() decide which list, navigation bar and search mode a step uses. State is
 * changed before the bars and the permissions panel are redrawn, because the helpers that draw
 * them read it back.
 */
#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsPresenter.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVChatsContactsState.h"
#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVChatsState.h"
#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVContactsState.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/Interactor/QVChatsContactsInteractorInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/Router/QVChatsContactsRouterInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewInput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Net/URLError.h"

#include <algorithm>

namespace {

// Limit for the first and the following contact pages; chat pages are measured against
// services().chatsContactsPageSize() instead.
constexpr int64_t kContactsPageCount = 50;

// Identity goes by uniqueID and not by pointer, so two objects that describe the same chat count
// as one. A null on either side never matches.
bool sameChat(const std::shared_ptr<QVChat>& lhs, const std::shared_ptr<QVChat>& rhs) {
    return lhs && rhs && lhs->uniqueID == rhs->uniqueID;
}

// A null chat is never found, even in a list that holds nulls, because sameChat() rejects it.
bool containsChat(const QVChatsContactsPresenter::Chats& chats,
                  const std::shared_ptr<QVChat>& chat) {
    return std::any_of(chats.begin(), chats.end(),
                       [&](const auto& kept) { return sameChat(kept, chat); });
}

} // namespace

// The interactor is taken through QVRequired on each use, so callers get a reference and make no
// null test of their own, unlike for router and analyticsOutput, which may be absent.
QVChatsContactsInteractorInput& QVChatsContactsPresenter::services() {
    return QVRequired(*this, interactor, "interactor");
}

// Module input.

void QVChatsContactsPresenter::configureModule() {
    // The plain tab opens with nothing to share; passing null also clears a content object left by
    // an earlier configuration.
    configureModuleWithContentObjectModally(nullptr, false);
}

void QVChatsContactsPresenter::configureModuleWithContentObjectModally(
    const std::shared_ptr<QVBaseObject>& contentObject, bool modally) {
    // Only stored here; it is read much later, when openChat() hands it to the router together
    // with the picked chat.
    chatsState->contentObject = contentObject;
    configureModuleModally(modally);
}

void QVChatsContactsPresenter::configureModuleWithFeedObjectModally(
    const std::shared_ptr<QVFeedObject>& feedObject, bool modally) {
    chatsState->feedObject = feedObject;
    configureModuleModally(modally);
}

void QVChatsContactsPresenter::configureModuleAfterLeavingChat() {
    // Query first, fetch second: the fetch takes no text of its own, so the order decides which
    // search it serves.
    services().setChatsSearchQuery(contactsState->searchQuery);
    services().fetchChatsCached(true);
}

void QVChatsContactsPresenter::configureModuleModally(bool modally) {
    // The modal flag and the menu items are set before the requests below, since the answer with
    // the messenger configuration redraws a navigation bar from both.
    chatsContactsState->openedModally = modally;
    chatsContactsState->switchMenuItems = modally ? chatsContactsState->chatGroupSwitchMenuItems()
                                                  : chatsContactsState->defaultSwitchMenuItems();
    // From here on chatsDidUpdate() can be called at times no request explains.
    services().listenForChatsUpdates();
    // Until this answer comes groupsEnabled() is false, so the bars offer no groups.
    services().fetchMessengerConfiguration();
    // The list may carry the search text another screen left on it.
    services().setChatsSearchQuery(contactsState->searchQuery);
    // The modal screen asks with cached = true and the tab with false. The tab still gets its
    // cached chats, because its pull to refresh passes true until cacheLoaded is set.
    services().fetchChatsCached(modally);
    if (auto shown = screen()) shown->setupInitialState();
}

// Screen.

void QVChatsContactsPresenter::didTriggerViewReadyEvent() {
    chatsContactsState->isViewReady = true;
    auto shown = screen();
    if (!shown) return;
    if (chatsContactsState->isOpenedModally()) {
        shown->hidePermissionsViewAnimated(false);
    } else {
        // The permissions panel and the early contacts load belong to the tab; the modal screen
        // only picks chats or people from chats.
        updatePermissionsViewAnimated(false);
        if (services().isAddressBookAccessGranted()) services().exportLocalContacts();
        // Raised before the refresh is triggered, so that switching to contacts keeps the search
        // bar hidden until the first answer or failure lowers the flag.
        contactsState->isInitialLoadingRunning = true;
        shown->triggerContactsPullToRefresh();
    }
    shown->hideSearchBar();
    chatsState->isInitialLoadingRunning = true;
    // With a current item set, a tap on the chats title is recognised as no change by
    // didSelectSwitchViewItem().
    chatsContactsState->currentSwitchMenuItem =
        chatsContactsState->switchItemWithType(QVChatsSwitchMenuItem::kTypeChats);
    shown->showChats();
}

void QVChatsContactsPresenter::didTriggerViewWillAppearInitiallyEvent() {
    // The first load runs through the view's spinner, which ends in didFetchChatsCachedForQuery()
    // or didFailToFetchChatsWithError().
    if (auto shown = screen()) shown->triggerChatsPullToRefresh();
}

void QVChatsContactsPresenter::didTriggerViewWillAppearEvent() {
    updateNavigationBarAnimated(false);
    if (auto shown = screen())
        shown->reloadChatObjectsAnimatedUsersModeEnabled(false, chatsState->usersModeEnabled);
    // The mark is worked out from the chats the interactor already holds, without a new request.
    updateBadgeWithChats(services().chats());
}

void QVChatsContactsPresenter::didTriggerRetryEvent() {
    if (auto shown = screen()) shown->triggerChatsPullToRefresh();
}

void QVChatsContactsPresenter::updateNavigationBarAnimated(bool animated) {
    auto shown = screen();
    // A view that is not visible is left alone; didTriggerViewWillAppearEvent() calls this method
    // again when the screen returns.
    if (!shown || !shown->isViewVisible()) return;
    // Modal is tested before users mode because both can be on at once: picking people in the
    // modal screen keeps the modal bar and shows its Apply button.
    if (chatsContactsState->isOpenedModally())
        showModalNavigationBarAnimated(animated);
    else if (chatsState->usersModeEnabled)
        shown->showGroupChatNavigationBarAnimated(animated);
    else
        showDefaultNavigationBarAnimated(animated);
}

namespace {

// Order is kept, so the position given by indexOf() points at the matching title. Items must not
// be null.
QVChatsContactsViewInput::Titles titlesOf(const QVChatsContactsState::SwitchItems& items) {
    QVChatsContactsViewInput::Titles titles;
    for (const auto& item : items)
        titles.push_back(item->title);
    return titles;
}

// Position of the current item in the switch. If it is the second item, found - begin gives 1; an
// item that is not in the list falls back to 0.
uint64_t indexOf(const QVChatsContactsState& state) {
    const auto& items = state.switchMenuItems;
    auto found = std::find(items.begin(), items.end(), state.currentSwitchMenuItem);
    return found == items.end() ? 0 : static_cast<uint64_t>(found - items.begin());
}

// A configuration that has not arrived, or arrived as null, counts as groups switched off.
bool groupsEnabled(const QVChatsContactsState& state) {
    return state.messengerConfiguration && state.messengerConfiguration->isGroupEnabled;
}

} // namespace

void QVChatsContactsPresenter::showDefaultNavigationBarAnimated(bool animated) {
    auto shown = screen();
    if (!shown) return;
    std::optional<QVChatsContactsViewInput::Titles> titles;
    // Without address-book access the optional stays unset, which tells the view something
    // different from an empty list of titles.
    if (services().isAddressBookAccessGranted())
        titles = titlesOf(chatsContactsState->switchMenuItems);
    shown->showDefaultNavigationBarWithSwitchViewWithItemsSelectedIndexMoreButtonHiddenAnimated(
        titles, indexOf(*chatsContactsState), !groupsEnabled(*chatsContactsState), animated);
}

void QVChatsContactsPresenter::showModalNavigationBarAnimated(bool animated) {
    auto shown = screen();
    if (!shown) return;
    std::optional<QVChatsContactsViewInput::Titles> titles;
    // Here the titles depend on groups and not on address-book access, because the switch in this
    // bar leads to picking people for a new group.
    if (groupsEnabled(*chatsContactsState)) titles = titlesOf(chatsContactsState->switchMenuItems);
    const auto& current = chatsContactsState->currentSwitchMenuItem;
    // Apply is of use only while people are being picked; having no current item counts as not
    // picking.
    const bool applyHidden = !current || current->type != QVChatsSwitchMenuItem::kTypeNewGroup;
    shown->showModalNavigationBarWithSwitchViewWithItemsSelectedIndexApplyButtonHiddenAnimated(
        titles, indexOf(*chatsContactsState), applyHidden, animated);
}

void QVChatsContactsPresenter::didFetchMessengerConfiguration(
    const std::shared_ptr<QVMessengerConfiguration>& configuration) {
    chatsContactsState->messengerConfiguration = configuration;
    // The configuration can turn groups on or off, which changes the More button of the default
    // bar and the switch of the modal one.
    updateNavigationBarAnimated(false);
}

void QVChatsContactsPresenter::didSelectSwitchViewItem(const std::string& title) {
    auto item = chatsContactsState->switchItemWithTitle(title);
    // An unknown title and a tap on the item already shown both stop here, so a mode is not
    // entered twice.
    if (!item || item == chatsContactsState->currentSwitchMenuItem) return;
    // Stored before the mode changes below, since showModalNavigationBarAnimated() reads it to
    // place the selection and to show or hide Apply.
    chatsContactsState->currentSwitchMenuItem = item;
    auto shown = screen();
    if (!shown) return;
    if (chatsContactsState->isOpenedModally()) {
        // In the modal screen the switch moves between chats and picking people; both calls redraw
        // the bar themselves.
        if (item->type == QVChatsSwitchMenuItem::kTypeChats)
            disableChatsUsersMode();
        else if (item->type == QVChatsSwitchMenuItem::kTypeNewGroup)
            enableChatsUsersMode();
        return;
    }
    if (item->type == QVChatsSwitchMenuItem::kTypeChats) {
        // Chats and contacts have separate loading flags, so the search bar waits for the first
        // load of the list being shown.
        if (chatsState->isInitialLoadingRunning)
            shown->hideSearchBar();
        else
            shown->showSearchBar();
        shown->showChats();
    } else if (item->type == QVChatsSwitchMenuItem::kTypeContacts) {
        if (contactsState->isInitialLoadingRunning)
            shown->hideSearchBar();
        else
            shown->showSearchBar();
        shown->showContacts();
        // Contacts already loaded are shown as they stand. An empty list, for instance after a
        // failed first load, is asked for again.
        if (contactsState->serverContacts.empty()) shown->triggerContactsPullToRefresh();
    }
}

// Chat list.

bool QVChatsContactsPresenter::isCurrentQuery(const Query& query) const {
    // Guards against late answers: if "an" is typed and then "ann", the answer for "an" compares
    // unequal and is dropped. A reset query and an empty text are unequal too.
    return query == contactsState->searchQuery;
}

// The text goes with every request: the chat list is shared with other screens.
void QVChatsContactsPresenter::didTriggerChatsPullToRefreshEvent() {
    services().setChatsSearchQuery(contactsState->searchQuery);
    // Passes true until a cached answer has set cacheLoaded, and false from then on, so later
    // pulls ask for fresh chats.
    services().fetchChatsCached(!chatsState->cacheLoaded);
}

void QVChatsContactsPresenter::didTriggerChatsInfiniteScrollEvent() {
    services().setChatsSearchQuery(contactsState->searchQuery);
    services().fetchNextChats();
}

void QVChatsContactsPresenter::showSearchBarIfChatsShown(QVChatsContactsViewInput& shown) {
    // Chats can be answered while contacts are on screen, and the contacts' search bar waits for a
    // first load of its own.
    if (shown.isChatsShowing() || shown.isChatsUsersShowing()) shown.showSearchBar();
}

void QVChatsContactsPresenter::didFetchChatsCachedForQuery(const Chats& chats, bool cached,
                                                           const Query& query) {
    if (!isCurrentQuery(query)) return;
    if (cached) {
        // Noted even when the cached answer is empty, so the next pull to refresh asks for fresh
        // chats.
        chatsState->cacheLoaded = true;
        // An empty cache says nothing about the real list, so the spinner and the loading flag
        // stay as they are. An empty answer that is not cached goes on and is displayed.
        if (chats.empty()) return;
    }
    chatsState->isInitialLoadingRunning = false;
    auto shown = screen();
    if (!shown) return;
    showSearchBarIfChatsShown(*shown);
    shown->endChatsPullToRefreshAnimation();
    // A full first page suggests that more follow: with a page size of 20, 20 chats turn scrolling
    // on and 19 turn it off.
    shown->enableChatsInfiniteScrolling(static_cast<int64_t>(chats.size()) >=
                                        services().chatsContactsPageSize());
    const auto users = services().chatsUsersForChats(chats);
    if (chatsContactsState->isOpenedModally()) {
        // The modal screen fills its chat list and its people list together, so the switch can
        // move between them. The picks are marked again after the rows are displayed.
        shown->displayChatObjectsUsersModeEnabledScrollToTop(chats, chatsState->usersModeEnabled,
                                                             true);
        shown->displayChatsUsersObjects(users);
        shown->selectChatUsersObjects(chatsState->selectedChatsUsers);
    } else if (chatsState->usersModeEnabled) {
        // In the tab one list serves both purposes, so users mode puts the chats' users into it
        // instead of the full list.
        shown->displayChatObjectsUsersModeEnabledScrollToTop(users, true, true);
        shown->selectChatObjects(chatsState->selectedChatsUsers);
    } else {
        shown->displayChatObjectsUsersModeEnabledScrollToTop(chats, false, true);
    }
    if (analyticsOutput) analyticsOutput->sendLoadFirstPageAction();
    updateBadgeWithCount(services().unreadMessagesCount());
}

void QVChatsContactsPresenter::didFetchNextChatsForQuery(const Chats& chats, const Query& query) {
    auto shown = screen();
    if (!shown) return;
    // Stopped before the query is compared, so a page that belongs to an older search still ends
    // the spinner.
    shown->endChatsInfiniteScrollAnimation();
    if (!isCurrentQuery(query)) return;
    // Worked out from the interactor's whole list and not from this page, because the people lists
    // below are displayed anew and not appended to.
    const auto users = services().chatsUsersForChats(services().chats());
    if (chatsContactsState->isOpenedModally()) {
        shown->appendChatObjectsUsersModeEnabled(chats, chatsState->usersModeEnabled);
        shown->displayChatsUsersObjects(users);
        shown->selectChatUsersObjects(chatsState->selectedChatsUsers);
    } else if (chatsState->usersModeEnabled) {
        // No scroll to top this time: the next page is asked for from the bottom of the list, and
        // the reader should stay there.
        shown->displayChatObjectsUsersModeEnabledScrollToTop(users, true, false);
        shown->selectChatObjects(chatsState->selectedChatsUsers);
    } else {
        shown->appendChatObjectsUsersModeEnabled(chats, false);
    }
    // Only an empty page ends the scrolling; a short one leaves it on, unlike the first page,
    // which is measured against the page size.
    if (chats.empty()) shown->enableChatsInfiniteScrolling(false);
    updateBadgeWithCount(services().unreadMessagesCount());
}

// Both spinners end: a failed next page leaves the bottom one ready to fire again.
void QVChatsContactsPresenter::didFailToFetchChatsWithError(const QVError& error, bool nextPage,
                                                            const Query& query) {
    auto shown = screen();
    if (!shown) return;
    // A failed page of an older search ends the bottom spinner and touches nothing else.
    if (nextPage) shown->endChatsInfiniteScrollAnimation();
    if (!isCurrentQuery(query)) return;
    chatsState->isInitialLoadingRunning = false;
    showSearchBarIfChatsShown(*shown);
    shown->endChatsPullToRefreshAnimation();
    shown->endChatsInfiniteScrollAnimation();
    // No connection message interrupts the picking of people; the spinners have already ended.
    if (chatsState->usersModeEnabled) return;
    // The block may outlive the presenter, so it holds a weak reference and does nothing once the
    // presenter or the view is gone.
    std::weak_ptr<QVChatsContactsPresenter> weak = weak_from_this();
    shown->showConnectionErrorWithRetryBlock(error, [weak] {
        auto self = weak.lock();
        if (auto again = self ? self->screen() : nullptr) again->triggerChatsPullToRefresh();
    });
}

void QVChatsContactsPresenter::chatsDidUpdate(const Chats& chats) {
    // A live update would replace search results or the people being picked, so it is not
    // displayed then. The badge is updated either way.
    if (!chatsState->usersModeEnabled && platform::isNilOrEmpty(contactsState->searchQuery)) {
        if (auto shown = screen()) {
            // Scrolling is only turned on here; a list shorter than a page does not turn it off.
            if (static_cast<int64_t>(chats.size()) >= services().chatsContactsPageSize())
                shown->enableChatsInfiniteScrolling(true);
            shown->displayChatObjectsUsersModeEnabledScrollToTop(chats, false, false);
        }
    }
    updateBadgeWithChats(chats);
}

void QVChatsContactsPresenter::updateBadgeWithChats(const Chats& chats) {
    // One chat with an unread count above 0 is enough for the mark; null entries are skipped and
    // an empty list hides it.
    const bool unread = std::any_of(chats.begin(), chats.end(), [](const auto& chat) {
        return chat && chat->unreadMessagesCount > 0;
    });
    if (auto shown = screen()) shown->setBadgeVisible(unread);
}

// The counter follows live messages a moment late: a page answered meanwhile must not hide the
// mark a listed chat already shows.
void QVChatsContactsPresenter::updateBadgeWithCount(uint64_t count) {
    const auto chats = services().chats();
    // With a count of 0 and a listed chat at 2 unread the result is still true. The mark goes only
    // when the count is 0 and no listed chat has unread messages.
    const bool unread = count != 0 || std::any_of(chats.begin(), chats.end(), [](const auto& chat) {
                            return chat && chat->unreadMessagesCount > 0;
                        });
    if (auto shown = screen()) shown->setBadgeVisible(unread);
}

bool QVChatsContactsPresenter::userWithIDIsCurrentUser(const std::string& userID) {
    return services().userWithIDIsCurrentUser(userID);
}

void QVChatsContactsPresenter::openChat(const std::shared_ptr<QVChat>& chat) {
    if (!router) return;
    const bool modal = chatsContactsState->isOpenedModally();
    // A content object wins over a feed object. With neither set the second branch still opens the
    // chat, passing a null feed object, so an ordinary tap takes that route.
    if (chatsState->contentObject)
        router->openChatWithContentObjectAnimatedInModalModule(chat, chatsState->contentObject,
                                                               true, modal);
    else
        router->openChatWithFeedObjectAnimatedInModalModule(chat, chatsState->feedObject, true,
                                                            modal);
}

void QVChatsContactsPresenter::didSelectChat(const std::shared_ptr<QVChat>& chat) {
    // Nulls stop here, which lets didTriggerApplyEvent() read each picked chat without a test.
    if (!chat) return;
    if (chatsState->usersModeEnabled) {
        // Compared by ID, so picking the same chat again does not raise the number that
        // didTriggerApplyEvent() checks.
        if (!containsChat(chatsState->selectedChatsUsers, chat))
            chatsState->selectedChatsUsers.push_back(chat);
        return;
    }
    openChat(chat);
    if (analyticsOutput)
        analyticsOutput->sendTapListItemActionWithObjectTitleObjectID("chat",
                                                                      chat->uniqueID.value_or(""));
}

void QVChatsContactsPresenter::didDeselectChat(const std::shared_ptr<QVChat>& chat) {
    // A row deselected after users mode has ended changes nothing, so the picks made in the modal
    // screen are not lost when its chat list is shown.
    if (!chatsState->usersModeEnabled) return;
    std::erase_if(chatsState->selectedChatsUsers,
                  [&](const auto& kept) { return sameChat(kept, chat); });
}

void QVChatsContactsPresenter::didTriggerSwipeUpEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeUpActionWithPageIndex(0);
}

void QVChatsContactsPresenter::didTriggerSwipeDownEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeDownActionWithPageIndex(0);
}

// Search.

void QVChatsContactsPresenter::didTriggerSearchStartEditingEvent() {
    // Raised first, because updatePermissionsViewAnimated() hides the panel on the strength of
    // this flag.
    chatsContactsState->searchEnabled = true;
    updatePermissionsViewAnimated(true);
    auto shown = screen();
    if (!shown) return;
    // Pulling stays off during the search; didTriggerSearchCancelEvent() turns it on again.
    shown->enableChatsPullToRefresh(false);
    if (chatsContactsState->isOpenedModally())
        shown->enableSearchModeForModalPresentationAnimated();
    else if (chatsState->usersModeEnabled)
        shown->enableSearchModeForChatUsersAnimated();
    else
        shown->enableSearchModeAnimated();
}

void QVChatsContactsPresenter::didTriggerSearchEventWithText(const std::string& text) {
    auto shown = screen();
    // Reads the old query, so it must stay above the assignment. Going from no text to "a" clears
    // the lists and starts the spinners; going from "a" to "an" keeps the rows of "a" until the
    // new answer arrives.
    if (shown && platform::isNilOrEmpty(contactsState->searchQuery)) {
        shown->displayContactsObjects({});
        shown->triggerContactsPullToRefresh();
        shown->displayChatObjectsUsersModeEnabledScrollToTop({}, chatsState->usersModeEnabled,
                                                             false);
        shown->displayChatsUsersObjects({});
        shown->triggerChatsPullToRefresh();
    }
    // Stored before the requests, so that their answers match it and answers for the earlier text
    // no longer do.
    contactsState->searchQuery = text;
    services().setChatsSearchQuery(text);
    // Chats and contacts are searched with the same text but answered separately, in either order.
    services().fetchChatsCached(false);
    services().fetchFirstContactsWithQueryLimit(text, kContactsPageCount);
}

void QVChatsContactsPresenter::didTriggerSearchCancelEvent() {
    chatsContactsState->searchEnabled = false;
    // Cleared before the refreshes below, whose handlers send the stored query. Late answers for
    // the old text then fail isCurrentQuery().
    contactsState->searchQuery.reset();
    services().setChatsSearchQuery(std::nullopt);
    auto shown = screen();
    if (!shown) return;
    shown->enableChatsPullToRefresh(true);
    shown->displayContactsObjects({});
    shown->triggerContactsPullToRefresh();
    shown->displayChatObjectsUsersModeEnabledScrollToTop({}, chatsState->usersModeEnabled, false);
    shown->displayChatsUsersObjects({});
    // Leaving the search asks with cached = true, whereas each typed text asks with false.
    services().fetchChatsCached(true);
    if (chatsContactsState->isOpenedModally()) {
        shown->disableSearchModeForModalPresentationAnimated();
    } else {
        // Only the tab can show the panel, and searchEnabled has already fallen, so it may come
        // back now.
        updatePermissionsViewAnimated(true);
        shown->disableSearchModeAnimated();
    }
}

// Groups.

void QVChatsContactsPresenter::didTriggerMoreEvent() {
    QVChatsContactsViewInput::Titles titles;
    // Only titles go to the sheet. The choice returns as a title and is looked up in
    // didSelectActionSheetItemWithTitle(), so the titles must differ from one another.
    for (const auto& item : chatsContactsState->moreMenuItems())
        titles.push_back(item->title);
    if (auto shown = screen()) shown->showActionSheetWithItems(titles);
}

void QVChatsContactsPresenter::didSelectActionSheetItemWithTitle(const std::string& title) {
    auto item = chatsContactsState->moreItemWithTitle(title);
    // A title without a matching item, or an item of another type, is ignored.
    if (item && item->type == QVChatsMoreMenuItem::kTypeCreateGroup) enableChatsUsersModeAnimated();
}

void QVChatsContactsPresenter::enableChatsUsersModeAnimated() {
    // Turns the tab's chat list into a picker in place, without loading another list. Set first,
    // since the panel update at the end reads it.
    chatsState->usersModeEnabled = true;
    const auto all = services().chats();
    // Remembered so that disableChatsUsersModeAnimated() can tell which rows have to be put back.
    chatsState->chatsUsers = services().chatsUsersForChats(all);
    Chats rest;
    for (const auto& chat : all) {
        // Concierge and group chats do not stand for a person who could join a group, so their
        // rows are taken out.
        if (chat && (chat->isConciergeChat() || chat->isGroupChat)) rest.push_back(chat);
    }
    if (auto shown = screen()) {
        shown->enableChatsPullToRefresh(false);
        shown->removeChatObjectsAnimated(rest, true);
        shown->reloadChatObjectsAnimatedUsersModeEnabled(true, true);
        shown->selectChatObjects(chatsState->selectedChatsUsers);
        // Picking happens in the chat list, so the current item moves to chats before that list is
        // shown.
        chatsContactsState->currentSwitchMenuItem =
            chatsContactsState->switchItemWithType(QVChatsSwitchMenuItem::kTypeChats);
        shown->showChats();
        shown->showGroupChatNavigationBarAnimated(true);
    }
    updatePermissionsViewAnimated(true);
}

void QVChatsContactsPresenter::disableChatsUsersModeAnimated() {
    // Set first, so that a deselection the view may report while the rows are being reset is
    // ignored by didDeselectChat().
    chatsState->usersModeEnabled = false;
    const auto all = services().chats();
    Chats back;
    std::set<int64_t> indexes;
    for (size_t index = 0; index < all.size(); ++index) {
        // With chats A, G, B and remembered users A, B, only G at index 1 is missing: back becomes
        // [G] and indexes {2}, since positions are passed one higher than the index. The set is
        // ascending, the same order as back, so chats and positions pair up.
        if (!containsChat(chatsState->chatsUsers, all[index])) {
            back.push_back(all[index]);
            indexes.insert(static_cast<int64_t>(index) + 1);
        }
    }
    // The picks are dropped here, whereas the modal disableChatsUsersMode() keeps them.
    chatsState->selectedChatsUsers.clear();
    if (auto shown = screen()) {
        shown->reloadChatObjectsAnimatedUsersModeEnabled(true, false);
        shown->deselectAllChatObjects();
        if (!back.empty())
            shown->addChatObjectsAtIndexesAnimatedUsersModeEnabled(back, indexes, true, false);
        shown->enableChatsPullToRefresh(true);
    }
    showDefaultNavigationBarAnimated(true);
    // Both flags that hid the panel may have fallen by now, so the address-book state decides
    // again.
    updatePermissionsViewAnimated(true);
}

QVChatsContactsPresenter::Chats QVChatsContactsPresenter::modalSourceChats() {
    return chatsContactsState->searchEnabled
               ? services().cachedChatsForQuery(chatsState->searchQuery)
               : services().chats();
}

void QVChatsContactsPresenter::enableChatsUsersMode() {
    // Modal counterpart of enableChatsUsersModeAnimated(): people have a list of their own here,
    // so no rows are removed from the chat list.
    chatsState->usersModeEnabled = true;
    chatsState->chatsUsers = services().chatsUsersForChats(modalSourceChats());
    if (auto shown = screen()) {
        shown->showChatsUsers();
        shown->displayChatsUsersObjects(chatsState->chatsUsers);
        // Picks from an earlier visit to this list are still stored and are marked again.
        shown->selectChatUsersObjects(chatsState->selectedChatsUsers);
    }
    // didSelectSwitchViewItem() has already made the new group item current, so this redraw shows
    // Apply.
    showModalNavigationBarAnimated(false);
}

void QVChatsContactsPresenter::disableChatsUsersMode() {
    chatsState->usersModeEnabled = false;
    const auto source = modalSourceChats();
    // Only the people list is emptied. selectedChatsUsers is left alone, so switching back to a
    // new group finds the same picks.
    chatsState->chatsUsers.clear();
    if (auto shown = screen()) {
        shown->showChats();
        shown->displayChatObjectsUsersModeEnabledScrollToTop(source, false, false);
    }
    showModalNavigationBarAnimated(false);
}

void QVChatsContactsPresenter::didTriggerApplyEvent() {
    const auto& selected = chatsState->selectedChatsUsers;
    auto shown = screen();
    // One pick brings the alert, two go on. The mode and the picks stay as they are, so another
    // person can be added.
    if (selected.size() < 2) {
        if (shown)
            shown->showInfoAlertWithTitleMessage("", QVLocalizedString("Select at least 2 users"));
        return;
    }
    // Stays until didCreateGroupChat() or didFailToCreateGroupChatWithError() hides it.
    if (shown) shown->showLoaderView();
    std::vector<std::string> userIDs;
    for (const auto& chat : selected)
        userIDs.push_back(chat->recepientProfileID.value_or(""));
    services().createGroupChatWithTitleUserIDs(std::nullopt, userIDs);
}

void QVChatsContactsPresenter::didTriggerCancelEvent() {
    // In the tab, Cancel leaves the picker and not the screen. The modal screen closes even while
    // people are being picked.
    if (!chatsContactsState->isOpenedModally() && chatsState->usersModeEnabled) {
        if (chatsContactsState->searchEnabled) {
            chatsContactsState->searchEnabled = false;
            if (auto shown = screen()) {
                // The whole people list has to be back before disableChatsUsersModeAnimated()
                // runs, because that method only adds the rows missing from it.
                shown->displayChatObjectsUsersModeEnabledScrollToTop(
                    services().chatsUsersForChats(services().chats()), true, false);
                shown->disableSearchModeForChatUsersAnimated();
            }
        }
        disableChatsUsersModeAnimated();
        return;
    }
    if (router) router->closeChats();
}

void QVChatsContactsPresenter::leaveSearchAfterGroup(QVChatsContactsViewInput& shown, bool modal) {
    if (!chatsContactsState->searchEnabled) return;
    // Lowered before users mode is undone, since modalSourceChats() and
    // updatePermissionsViewAnimated() both read this flag.
    chatsContactsState->searchEnabled = false;
    shown.displayChatObjectsUsersModeEnabledScrollToTop(
        services().chatsUsersForChats(services().chats()), true, false);
    if (modal)
        shown.disableSearchModeForModalPresentationAnimated();
    else
        shown.disableSearchModeForChatUsersAnimated();
}

void QVChatsContactsPresenter::didCreateGroupChat(const std::shared_ptr<QVChat>& chat) {
    auto shown = screen();
    // The loader disabled the group bar's buttons: they come back before that bar goes, or the
    // next group would find them disabled.
    if (shown) shown->hideLoaderView();
    if (chatsContactsState->isOpenedModally()) {
        // Moved to chats before disableChatsUsersMode() redraws the modal bar, which would
        // otherwise keep the new group selected and show Apply.
        chatsContactsState->currentSwitchMenuItem =
            chatsContactsState->switchItemWithType(QVChatsSwitchMenuItem::kTypeChats);
        // Cleared by hand, because the modal way out keeps the picks; the tab's way out clears
        // them itself.
        chatsState->selectedChatsUsers.clear();
        if (shown) {
            shown->deselectAllChatObjects();
            shown->deselectAllChatUsersObjects();
            leaveSearchAfterGroup(*shown, true);
        }
        disableChatsUsersMode();
    } else {
        if (shown) leaveSearchAfterGroup(*shown, false);
        disableChatsUsersModeAnimated();
    }
    // Opened last, when the picker is gone, and through openChat(), so an item waiting to be
    // shared goes to the new group.
    openChat(chat);
}

// A refusal is not a lost connection: the member reads the server's reason and decides; only a
// transport failure is offered again.
void QVChatsContactsPresenter::didFailToCreateGroupChatWithError(const QVError& error) {
    auto shown = screen();
    if (!shown) return;
    shown->hideLoaderView();
    if (error.domain != platform::kURLErrorDomain) {
        // An empty description is replaced by a general sentence, so the alert is not blank.
        const std::string reason = error.localizedDescription();
        shown->showInfoAlertWithTitleMessage(
            "", reason.empty() ? QVLocalizedString("The group could not be created.") : reason);
        return;
    }
    std::weak_ptr<QVChatsContactsPresenter> weak = weak_from_this();
    // Retrying runs the whole apply step again, loader included, with the picks that the failure
    // left untouched.
    shown->showConnectionErrorWithRetryBlock(error, [weak] {
        if (auto self = weak.lock()) self->didTriggerApplyEvent();
    });
}

// Contacts.

void QVChatsContactsPresenter::didTriggerContactsPullToRefreshEvent() {
    // Contacts take the query as an argument, unlike chats, whose query is set beforehand.
    services().fetchFirstContactsWithQueryLimit(contactsState->searchQuery, kContactsPageCount);
}

void QVChatsContactsPresenter::didTriggerContactsInfiniteScrollEvent() {
    const auto paging = contactsState->paging();
    // The next page starts at the stored paging's from value; with no paging yet the request
    // starts at 0.
    services().fetchNextContactsWithQueryFromLimit(contactsState->searchQuery,
                                                   paging ? paging->from : 0, kContactsPageCount);
}

void QVChatsContactsPresenter::didFetchFirstContactsWithPaging(
    const Contacts& contacts, const std::shared_ptr<QVPaging>& paging, const Query& query) {
    auto shown = screen();
    // A late answer for another text must not replace the list or the paging of the current one.
    if (!isCurrentQuery(query)) return;
    contactsState->pageIndex = 0;
    contactsState->isInitialLoadingRunning = false;
    if (shown && shown->isContactsShowing()) shown->showSearchBar();
    // Kept even when the view is gone, so the state and its paging stay in step.
    contactsState->serverContacts = contacts;
    contactsState->setPaging(paging);
    if (shown) {
        // Asked after setPaging(), so that scrolling follows the paging that came with this page.
        shown->enableContactsInfiniteScrolling(!contactsState->isLastPage());
        shown->endContactsPullToRefreshAnimation();
        shown->displayContactsObjects(contacts);
    }
    if (analyticsOutput) analyticsOutput->sendLoadFirstPageAction();
}

void QVChatsContactsPresenter::didFetchNextContactsWithPaging(
    const Contacts& contacts, const std::shared_ptr<QVPaging>& paging, const Query& query) {
    auto shown = screen();
    // Appending a page of another search would mix two results, so only the spinner is ended.
    if (!isCurrentQuery(query)) {
        if (shown) shown->endContactsInfiniteScrollAnimation();
        return;
    }
    // The first page is 0, so the first page added by scrolling is reported as 1 and the next as
    // 2.
    contactsState->pageIndex += 1;
    contactsState->serverContacts.insert(contactsState->serverContacts.end(), contacts.begin(),
                                         contacts.end());
    contactsState->setPaging(paging);
    if (shown) {
        shown->enableContactsInfiniteScrolling(!contactsState->isLastPage());
        shown->endContactsInfiniteScrollAnimation();
        shown->appendContactsObjects(contacts);
    }
    if (analyticsOutput)
        analyticsOutput->sendLoadNextPageActionWithPageIndex(contactsState->pageIndex);
}

void QVChatsContactsPresenter::didFetchContactsInviteMessage(
    const std::optional<std::string>& message) {
    // An answer without a message keeps the one received earlier.
    if (message) contactsState->inviteMessage = message;
}

void QVChatsContactsPresenter::didFailToFetchFirstContactsWithError(const QVError&,
                                                                    const Query& query) {
    if (!isCurrentQuery(query)) return;
    // A failure ends the first load as well, otherwise the search bar would stay hidden. No error
    // message is shown for contacts.
    contactsState->isInitialLoadingRunning = false;
    auto shown = screen();
    if (!shown) return;
    if (shown->isContactsShowing()) shown->showSearchBar();
    shown->endContactsPullToRefreshAnimation();
}

void QVChatsContactsPresenter::didFailToFetchNextContactsWithError(const QVError&, const Query&) {
    // Only the spinner changes, so it makes no difference which search the page belonged to.
    if (auto shown = screen()) shown->endContactsInfiniteScrollAnimation();
}

void QVChatsContactsPresenter::didSelectContact(const std::shared_ptr<QVServerContact>& contact) {
    if (!contact) return;
    // A contact without a profile ID has nothing to open, yet the tap is still reported below.
    if (router && !platform::isNilOrEmpty(contact->profileID))
        router->openProfileWithUniqueID(*contact->profileID);
    if (analyticsOutput)
        analyticsOutput->sendTapListItemActionWithObjectTitleObjectID(
            "contact", contact->uniqueID.value_or(""));
}

// The number and the text go only into the composer; the member sends the message himself.
void QVChatsContactsPresenter::didTriggerInviteEventForContact(
    const std::shared_ptr<QVServerContact>& contact) {
    if (!contact) return;
    if (auto shown = screen())
        shown->showInviteWithPhoneNumberMessage(contact->contactDescription,
                                                contactsState->inviteMessage.value_or(""));
    if (analyticsOutput)
        analyticsOutput->sendInviteActionWithObjectID(contact->uniqueID.value_or(""));
}

// Address book.

void QVChatsContactsPresenter::updatePermissionsViewAnimated(bool animated) {
    auto shown = screen();
    if (!shown) return;
    // Search, users mode and the modal screen hide the panel whatever the access is, so callers
    // change those flags before calling. After that, denied access offers "Allow access", access
    // not yet asked for offers "Find my contacts", and granted access hides the panel.
    if (chatsContactsState->searchEnabled || chatsState->usersModeEnabled ||
        chatsContactsState->isOpenedModally())
        shown->hidePermissionsViewAnimated(animated);
    else if (services().isAddressBookAccessDenied())
        shown->showPermissionsViewWithActionTitleAnimated(QVLocalizedString("Allow access"),
                                                          animated);
    else if (services().isAddressBookShouldAskForAccess())
        shown->showPermissionsViewWithActionTitleAnimated(QVLocalizedString("Find my contacts"),
                                                          animated);
    else
        shown->hidePermissionsViewAnimated(animated);
}

void QVChatsContactsPresenter::didTriggerContactsPermissionsEvent() {
    if (chatsContactsState->isOpenedModally()) return;
    // One button, three outcomes: access not yet asked for brings the request, granted access
    // starts an export, and a refusal leads to the application settings.
    if (services().isAddressBookShouldAskForAccess()) {
        // Set before the request, so it is already in place when the answer arrives.
        contactsState->exportingFromUserEvent = true;
        services().requestAddressBookAccess();
    } else if (services().isAddressBookAccessGranted()) {
        services().exportLocalContacts();
    } else if (router) {
        router->openApplicationSettings();
    }
}

void QVChatsContactsPresenter::didRequestAccess(bool granted) {
    // The switch titles depend on access, so the bar is redrawn after a refusal as well as a
    // grant.
    showDefaultNavigationBarAnimated(false);
    updatePermissionsViewAnimated(true);
    if (granted && !chatsContactsState->isOpenedModally()) services().exportLocalContacts();
}

void QVChatsContactsPresenter::didFailToRequestAccessWithError(const QVError& error) {
    auto shown = screen();
    if (!shown) return;
    std::weak_ptr<QVChatsContactsPresenter> weak = weak_from_this();
    shown->showConnectionErrorWithRetryBlock(error, [weak] {
        // The request is repeated only if the presenter still exists when the user retries.
        if (auto self = weak.lock()) self->services().requestAddressBookAccess();
    });
}

void QVChatsContactsPresenter::didFailToExportWithLocalContactsAccessDenied() {
    // A denial can come to light during the export itself; the panel then carries the same title
    // as in the denied case of updatePermissionsViewAnimated().
    if (auto shown = screen())
        shown->showPermissionsViewWithActionTitleAnimated(QVLocalizedString("Allow access"), false);
}

void QVChatsContactsPresenter::didFailToExportLocalContactsWithError(const QVError&) {
    // The server contacts are refreshed even though the local ones could not be exported.
    if (auto shown = screen()) shown->triggerContactsPullToRefresh();
}

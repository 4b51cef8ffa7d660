/*
 * Declares the commands and questions a presenter can put to the screen without knowing its view
 * classes. The calls fall into three groups by list (chats, chats users and contacts), followed by
 * the navigation bars, loading, search and badge. Questions such as isChatsShowing or
 * selectedChatObjects answer at once through their return value, and the other calls return
 * nothing. Only the chats and contacts lists have pull-to-refresh, infinite scrolling and a way to
 * append; the chats users list is displayed as a whole.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Forward declarations suffice, as the lists below hold only shared pointers to these models.
class QVChat;
class QVServerContact;

// What the contacts tab's presenter tells its screen.
class QVChatsContactsViewInput : public virtual QVBaseViewInput {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;
    using Contacts = std::vector<std::shared_ptr<QVServerContact>>;
    using Titles = std::vector<std::string>;

    virtual void setupInitialState() = 0;
    virtual void showPermissionsViewWithActionTitleAnimated(const std::string& title,
                                                            bool animated) = 0;
    virtual void hidePermissionsViewAnimated(bool animated) = 0;
    virtual void showPermissionsViewButtonLoader() = 0;
    virtual void hidePermissionsViewButtonLoader() = 0;

    virtual void showChats() = 0;
    virtual bool isChatsShowing() = 0;
    // The flag is given per call: display, reload, add and append take usersModeEnabled, while
    // remove, select and deselect do not. A presenter in that mode therefore has to pass it again
    // each time.
    virtual void displayChatObjectsUsersModeEnabledScrollToTop(const Chats& chats,
                                                               bool usersModeEnabled,
                                                               bool scrollToTop) = 0;
    virtual void reloadChatObjectsAnimatedUsersModeEnabled(bool animated,
                                                           bool usersModeEnabled) = 0;
    // A std::set hands its indexes out in ascending order and without duplicates, whatever order
    // they were put in: {5, 2} is read as 2, 5. Chats meant to match the indexes one by one should
    // be in ascending row order too, and a repeated index leaves fewer indexes than chats.
    virtual void addChatObjectsAtIndexesAnimatedUsersModeEnabled(const Chats& chats,
                                                                 const std::set<int64_t>& indexes,
                                                                 bool animated,
                                                                 bool usersModeEnabled) = 0;
    virtual void appendChatObjectsUsersModeEnabled(const Chats& chats, bool usersModeEnabled) = 0;
    virtual void removeChatObjectsAnimated(const Chats& chats, bool animated) = 0;
    // Returned by value: the vector is the caller's own and does not follow later selection
    // changes, but its elements are the same shared chat objects.
    virtual Chats selectedChatObjects() = 0;
    virtual void selectChatObjects(const Chats& chats) = 0;
    virtual void deselectAllChatObjects() = 0;

    virtual void showChatsUsers() = 0;
    virtual bool isChatsUsersShowing() = 0;
    virtual void displayChatsUsersObjects(const Chats& chats) = 0;
    virtual Chats selectedChatUsersObjects() = 0;
    virtual void selectChatUsersObjects(const Chats& chats) = 0;
    virtual void deselectAllChatUsersObjects() = 0;

    virtual void showContacts() = 0;
    virtual bool isContactsShowing() = 0;
    virtual void displayContactsObjects(const Contacts& contacts) = 0;
    virtual void appendContactsObjects(const Contacts& contacts) = 0;

    virtual void showActionSheetWithItems(const Titles& titles) = 0;
    virtual void showGroupChatNavigationBarAnimated(bool animated) = 0;
    // An absent `titles` can be told from an empty list. `selectedIndex` is unsigned, so -1 cannot
    // stand for no selection: it would turn into the largest index.
    virtual void
    showDefaultNavigationBarWithSwitchViewWithItemsSelectedIndexMoreButtonHiddenAnimated(
        const std::optional<Titles>& titles, uint64_t selectedIndex, bool moreButtonHidden,
        bool animated) = 0;
    virtual void
    showModalNavigationBarWithSwitchViewWithItemsSelectedIndexApplyButtonHiddenAnimated(
        const std::optional<Titles>& titles, uint64_t selectedIndex, bool applyButtonHidden,
        bool animated) = 0;

    virtual void triggerChatsPullToRefresh() = 0;
    virtual bool chatsPullToRefreshIsLoading() = 0;
    virtual void endChatsPullToRefreshAnimation() = 0;
    virtual void endChatsInfiniteScrollAnimation() = 0;
    virtual void enableChatsPullToRefresh(bool enabled) = 0;
    virtual void enableChatsInfiniteScrolling(bool enabled) = 0;
    virtual void triggerContactsPullToRefresh() = 0;
    virtual bool contactsPullToRefreshIsLoading() = 0;
    virtual void endContactsPullToRefreshAnimation() = 0;
    virtual void enableContactsPullToRefresh(bool enabled) = 0;
    virtual void endContactsInfiniteScrollAnimation() = 0;
    virtual void enableContactsInfiniteScrolling(bool enabled) = 0;

    virtual void showLoaderView() = 0;
    virtual void hideLoaderView() = 0;
    // The number may be absent, the message may not.
    virtual void showInviteWithPhoneNumberMessage(const std::optional<std::string>& phoneNumber,
                                                  const std::string& message) = 0;
    virtual void showSearchBar() = 0;
    virtual void hideSearchBar() = 0;
    virtual void enableSearchModeAnimated() = 0;
    virtual void disableSearchModeAnimated() = 0;
    virtual void enableSearchModeForModalPresentationAnimated() = 0;
    virtual void disableSearchModeForModalPresentationAnimated() = 0;
    virtual void enableSearchModeForChatUsersAnimated() = 0;
    virtual void disableSearchModeForChatUsersAnimated() = 0;
    virtual void setBadgeVisible(bool visible) = 0;
    virtual bool isViewVisible() = 0;
};

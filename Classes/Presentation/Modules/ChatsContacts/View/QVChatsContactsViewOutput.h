/*
 * Declares the events a screen reports to its presenter: its appearing, the pulls and scrolls that
 * ask for more data, taps on bar buttons and rows, and search. The calls return nothing and so
 * leave the presenter to answer through the view input; the one exception is
 * userWithIDIsCurrentUser, which rows can ask directly.
 */
#pragma once

#include <memory>
#include <string>

class QVChat;
class QVServerContact;

// What the contacts tab's screen, its lists and its rows report to the presenter.
class QVChatsContactsViewOutput {
public:
    virtual ~QVChatsContactsViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewWillAppearInitiallyEvent() = 0;
    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void didTriggerRetryEvent() = 0;
    virtual void didTriggerContactsPermissionsEvent() = 0;
    virtual void didTriggerChatsPullToRefreshEvent() = 0;
    virtual void didTriggerChatsInfiniteScrollEvent() = 0;
    virtual void didTriggerContactsPullToRefreshEvent() = 0;
    virtual void didTriggerContactsInfiniteScrollEvent() = 0;
    // Cancel, more and apply share the plain void() shape that the controller's barButton accepts
    // as an event.
    virtual void didTriggerCancelEvent() = 0;
    virtual void didTriggerMoreEvent() = 0;
    virtual void didTriggerApplyEvent() = 0;
    // Action sheet and switch items are identified by their title, not by index, so two items with
    // the same text could not be told apart.
    virtual void didSelectActionSheetItemWithTitle(const std::string& title) = 0;
    virtual void didSelectSwitchViewItem(const std::string& title) = 0;
    virtual void didSelectChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void didDeselectChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void didSelectContact(const std::shared_ptr<QVServerContact>& contact) = 0;
    virtual void
    didTriggerInviteEventForContact(const std::shared_ptr<QVServerContact>& contact) = 0;
    virtual bool userWithIDIsCurrentUser(const std::string& userID) = 0;
    virtual void didTriggerSearchStartEditingEvent() = 0;
    virtual void didTriggerSearchEventWithText(const std::string& text) = 0;
    virtual void didTriggerSearchCancelEvent() = 0;
    virtual void didTriggerSwipeUpEvent() = 0;
    virtual void didTriggerSwipeDownEvent() = 0;
};

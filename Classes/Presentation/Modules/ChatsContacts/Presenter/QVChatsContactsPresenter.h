/*
 * Declares one object that receives three interfaces: configuration from whoever opens the module,
 * events from the view and answers from the interactor. Its collaborators and state objects are
 * public pointers that have to be filled in before the first configure call, since the state
 * objects are read without a null test. Private helpers are shared by all three sides, with
 * screen() and services() as the ways out to the view and the interactor. A shared_ptr must own
 * the object, because the retry blocks are built on weak_from_this().
 */
#pragma once

#include "Classes/Presentation/Modules/ChatsContacts/Interactor/QVChatsContactsInteractorOutput.h"
#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsModuleInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewOutput.h"

#include <memory>

// Names are enough here, as members hold these types through smart pointers and methods pass them
// by reference; the source file includes the full definitions.
class QVAnalyticsModuleInput;
class QVChatsContactsInteractorInput;
class QVChatsContactsRouterInput;
class QVChatsContactsState;
class QVChatsContactsViewInput;
class QVChatsState;
class QVContactsState;

// Decides what the contacts tab shows: the chat list (cached then fresh, pages, live updates,
// the unread badge), one search over chats and contacts, picking people for a new group, the
// server contacts with invitations, and the address-book panel; as "Share with", the chat that
// receives the item. Answers of an older search are dropped. Main thread only.
class QVChatsContactsPresenter final
    : public QVChatsContactsModuleInput,
      public QVChatsContactsViewOutput,
      public QVChatsContactsInteractorOutput,
      public std::enable_shared_from_this<QVChatsContactsPresenter> {
public:
    // Weak, so the presenter does not keep the view alive. It can expire between two calls.
    std::weak_ptr<QVChatsContactsViewInput> view;
    // Required, and reached through services().
    std::shared_ptr<QVChatsContactsInteractorInput> interactor;
    // Optional: without a router the navigation steps are skipped.
    std::shared_ptr<QVChatsContactsRouterInput> router;
    // How the screen was opened, the switch with its current item, the search flag and the
    // messenger configuration.
    std::shared_ptr<QVChatsContactsState> chatsContactsState;
    // Users mode, the people picked so far and the item waiting to be shared.
    std::shared_ptr<QVChatsState> chatsState;
    // Its searchQuery is sent with chat requests as well as contact requests, and isCurrentQuery()
    // compares answers with it.
    std::shared_ptr<QVContactsState> contactsState;
    // Optional: without it the reports are skipped and everything else works the same.
    std::shared_ptr<QVAnalyticsModuleInput> analyticsOutput;

    // Module input.
    void configureModule() override;
    void configureModuleWithContentObjectModally(const std::shared_ptr<QVBaseObject>& contentObject,
                                                 bool modally) override;
    void configureModuleWithFeedObjectModally(const std::shared_ptr<QVFeedObject>& feedObject,
                                              bool modally) override;
    // Refreshes the list only; the modal flag and the item to share stay as configured.
    void configureModuleAfterLeavingChat() override;

    // View output.
    void didTriggerViewReadyEvent() override;
    void didTriggerViewWillAppearInitiallyEvent() override;
    void didTriggerViewWillAppearEvent() override;
    void didTriggerRetryEvent() override;
    void didTriggerContactsPermissionsEvent() override;
    void didTriggerChatsPullToRefreshEvent() override;
    void didTriggerChatsInfiniteScrollEvent() override;
    void didTriggerContactsPullToRefreshEvent() override;
    void didTriggerContactsInfiniteScrollEvent() override;
    void didTriggerCancelEvent() override;
    void didTriggerMoreEvent() override;
    void didTriggerApplyEvent() override;
    void didSelectActionSheetItemWithTitle(const std::string& title) override;
    void didSelectSwitchViewItem(const std::string& title) override;
    void didSelectChat(const std::shared_ptr<QVChat>& chat) override;
    void didDeselectChat(const std::shared_ptr<QVChat>& chat) override;
    void didSelectContact(const std::shared_ptr<QVServerContact>& contact) override;
    void didTriggerInviteEventForContact(const std::shared_ptr<QVServerContact>& contact) override;
    // Passed straight to the interactor; no state is touched.
    bool userWithIDIsCurrentUser(const std::string& userID) override;
    void didTriggerSearchStartEditingEvent() override;
    void didTriggerSearchEventWithText(const std::string& text) override;
    void didTriggerSearchCancelEvent() override;
    void didTriggerSwipeUpEvent() override;
    void didTriggerSwipeDownEvent() override;

    // Interactor output.
    void didRequestAccess(bool granted) override;
    void didFailToRequestAccessWithError(const QVError& error) override;
    // A finished export changes nothing on the screen; the two failure answers below do.
    void didExportLocalContacts(bool) override {}
    void didFailToExportWithLocalContactsAccessDenied() override;
    void didFailToExportLocalContactsWithError(const QVError& error) override;
    // Can come more than once for one query, as a cached answer and as a fresh one; cached tells
    // them apart.
    void didFetchChatsCachedForQuery(const Chats& chats, bool cached, const Query& query) override;
    void didFetchNextChatsForQuery(const Chats& chats, const Query& query) override;
    // nextPage tells which spinner was waiting, and is acted on even when the query is out of
    // date.
    void didFailToFetchChatsWithError(const QVError& error, bool nextPage,
                                      const Query& query) override;
    void didCreateGroupChat(const std::shared_ptr<QVChat>& chat) override;
    void didFailToCreateGroupChatWithError(const QVError& error) override;
    void didFetchFirstContactsWithPaging(const Contacts& contacts,
                                         const std::shared_ptr<QVPaging>& paging,
                                         const Query& query) override;
    void didFetchNextContactsWithPaging(const Contacts& contacts,
                                        const std::shared_ptr<QVPaging>& paging,
                                        const Query& query) override;
    void didFetchContactsInviteMessage(const std::optional<std::string>& message) override;
    void didFailToFetchFirstContactsWithError(const QVError& error, const Query& query) override;
    void didFailToFetchNextContactsWithError(const QVError& error, const Query& query) override;
    void chatsDidUpdate(const Chats& chats) override;
    void didFetchMessengerConfiguration(
        const std::shared_ptr<QVMessengerConfiguration>& configuration) override;

private:
    // The returned pointer keeps the view alive while the caller holds it and is null once the
    // view is gone, so take it once per method and test it.
    std::shared_ptr<QVChatsContactsViewInput> screen() const { return view.lock(); }
    QVChatsContactsInteractorInput& services();
    void configureModuleModally(bool modally);
    bool isCurrentQuery(const Query& query) const;
    void updateNavigationBarAnimated(bool animated);
    void showDefaultNavigationBarAnimated(bool animated);
    void showModalNavigationBarAnimated(bool animated);
    void updateBadgeWithChats(const Chats& chats);
    void updateBadgeWithCount(uint64_t count);
    void updatePermissionsViewAnimated(bool animated);
    // This pair serves the modal screen, where people have a separate list and the picks survive
    // switching away.
    void enableChatsUsersMode();
    void disableChatsUsersMode();
    // This pair serves the tab, where rows are removed from the one chat list and later put back;
    // leaving it drops the picks.
    void enableChatsUsersModeAnimated();
    void disableChatsUsersModeAnimated();
    void openChat(const std::shared_ptr<QVChat>& chat);
    void showSearchBarIfChatsShown(QVChatsContactsViewInput& shown);
    // Must run before users mode is switched off, since it puts the people list back on screen.
    void leaveSearchAfterGroup(QVChatsContactsViewInput& shown, bool modal);
    Chats modalSourceChats();
};

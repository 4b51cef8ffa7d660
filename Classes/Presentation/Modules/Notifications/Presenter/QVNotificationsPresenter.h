/*
 * Declares the presenter at the centre of the notifications screen. The tab bar reaches it through
 * the module input, the view and display manager through the view output, the interactor through
 * its own output, and opened content pages through theirs. All four paths work on the one injected
 * state. It must be owned by a shared pointer, since it hands references to itself to the router
 * and to retry blocks.
 */
#pragma once

#include "Classes/Presentation/Modules/ContentPages/QVContentPagesModuleOutput.h"
#include "Classes/Presentation/Modules/Notifications/Interactor/QVNotificationsInteractorOutput.h"
#include "Classes/Presentation/Modules/Notifications/Presenter/QVNotificationsModuleInput.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewOutput.h"

#include <memory>

class QVAnalyticsModuleInput;
class QVNotificationsInteractorInput;
class QVNotificationsRouterInput;
class QVNotificationsState;
class QVNotificationsViewInput;

// Decides what the notifications tab shows: pages, live notices on top, the unread badge, reading
// and deleting, and which item or profile a row opens. Main thread only.
class QVNotificationsPresenter final
    : public QVNotificationsModuleInput,
      public QVNotificationsViewOutput,
      public QVNotificationsInteractorOutput,
      public QVContentPagesModuleOutput,
      public std::enable_shared_from_this<QVNotificationsPresenter> {
public:
    // Cancels the live subscription through the interactor.
    ~QVNotificationsPresenter() override;

    // Weak, as the view refers to the presenter; each use goes through `screen()` and must cope
    // with null.
    std::weak_ptr<QVNotificationsViewInput> view;
    std::shared_ptr<QVNotificationsInteractorInput> interactor;
    std::shared_ptr<QVNotificationsRouterInput> router;
    // Holds the list, page index and the active and shown flags. It is used without a null check,
    // so it must be injected before the first event.
    std::shared_ptr<QVNotificationsState> state;
    // Optional: each use is guarded, and the screen works without it.
    std::shared_ptr<QVAnalyticsModuleInput> analyticsOutput;

    void configureModule() override;

    void didTriggerViewReadyEvent() override;
    void didTriggerViewWillAppearEvent() override;
    void didTriggerViewWillDisappearEvent() override;
    void didTriggerPullToRefreshEvent() override;
    void didTriggerInfiniteScrollEvent() override;
    void didTriggerRetryEvent() override;
    void didDeleteNotificationObject(const Notification& object) override;
    void didSelectNotificationObject(const Notification& object) override;
    void didSelectProfileWithUniqueID(const std::string& uniqueID) override;
    void didTriggerSwipeUpEvent() override;
    void didTriggerSwipeDownEvent() override;

    void didFetchNotificationsCount(uint64_t count) override;
    void didFailToFetchNotificationsCountWithError(const QVError& error) override;
    void didReceiveNotifications(const Notifications& notifications) override;
    void didFetchInitialNotificationsPage(const Notifications& page) override;
    void didFetchNextNotificationsPage(const Notifications& page) override;
    void didFailToFetchInitialNotificationsPageWithError(const QVError& error) override;
    void didFailToFetchNextNotificationsPageWithError(const QVError& error) override;
    void didMarkNotificationAsRead(const Notification& notification) override;
    // A refused read mark is ignored, leaving the table as it is.
    void didFailToMarkNotificationAsReadWithError(const Notification&, const QVError&) override {}
    // Nothing remains to be done: the notice left the list when its deletion was requested.
    void didDeleteNotification(const Notification&) override {}
    void didFailToDeleteNotificationWithError(const Notification& notification,
                                              const QVError& error) override;
    void didFetchCachedNotifications(const Notifications& notifications) override;

    void
    moduleContentPagesDidFocusOnObject(const std::shared_ptr<QVContentPagesModuleInput>& module,
                                       const std::shared_ptr<QVBaseObject>& object) override;

private:
    // Keep the result for the whole method, so the view cannot vanish between two calls.
    std::shared_ptr<QVNotificationsViewInput> screen() const { return view.lock(); }
};

/*
 * Turns view events into interactor requests, and the interactor's answers into updates of the
 * state and then the view. The list in the state mirrors the table: a first page replaces it,
 * later pages extend it and live notices go in front. State is updated before the view is looked
 * up, so it stays correct when the screen is gone. Leaving the screen marks that list as read, and
 * the badge is raised only while the screen is inactive or by the count request.
 */
#include "Classes/Presentation/Modules/Notifications/Presenter/QVNotificationsPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/States/Notifications/QVNotificationsState.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesModuleInput.h"
#include "Classes/Presentation/Modules/Notifications/Interactor/QVNotificationsInteractorInput.h"
#include "Classes/Presentation/Modules/Notifications/Router/QVNotificationsRouterInput.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewInput.h"

#include <algorithm>

// Ends the subscription, whose handler would otherwise keep the interactor alive after the
// presenter.
QVNotificationsPresenter::~QVNotificationsPresenter() {
    if (interactor) interactor->unsubscribeFromNotifications();
}

void QVNotificationsPresenter::configureModule() {
    QVRequired(*this, interactor, "interactor").fetchNotificationsCount();
}

// The initial state is set up before the refresh starts, and the first page is requested through
// the same pull-to-refresh path the user takes.
void QVNotificationsPresenter::didTriggerViewReadyEvent() {
    if (auto shown = screen()) {
        shown->setupInitialState();
        shown->triggerPullToRefresh();
    }
    QVRequired(*this, interactor, "interactor").subscribeForNotifications();
}

// Stored notices are requested on each appearance, not just the first, so the list catches up with
// the storage.
void QVNotificationsPresenter::didTriggerViewWillAppearEvent() {
    QVRequired(*this, interactor, "interactor").fetchCachedNotifications();
    // From here on, incoming notices no longer raise the badge, as the user is looking at the
    // list.
    state->screenIsActive = true;
    if (auto shown = screen()) shown->setBadgeVisible(false);
}

// Leaving marks what was shown read; nothing was read while no list was ever shown.
void QVNotificationsPresenter::didTriggerViewWillDisappearEvent() {
    // Cleared before the early return below, so the badge works again even if no list was shown.
    state->screenIsActive = false;
    if (!state->hasShownList) return;
    QVRequired(*this, interactor, "interactor")
        .performReadingAllNotifications(state->notifications);
    // Redisplays the same list so that its rows are drawn again after the read request.
    if (auto shown = screen()) shown->displayObjects(state->notifications);
}

void QVNotificationsPresenter::didTriggerPullToRefreshEvent() {
    QVRequired(*this, interactor, "interactor").fetchInitialNotificationsPage();
}

void QVNotificationsPresenter::didTriggerInfiniteScrollEvent() {
    QVRequired(*this, interactor, "interactor").fetchNextNotificationsPage();
}

void QVNotificationsPresenter::didTriggerRetryEvent() {
    if (auto shown = screen()) shown->triggerPullToRefresh();
}

// The row has left the table; the list the presenter redisplays on leaving drops it too.
void QVNotificationsPresenter::didDeleteNotificationObject(const Notification& object) {
    if (!object) return;
    // Matches the same object or another instance with the same ID. The check that the kept ID is
    // set matters: two notices without IDs would otherwise compare equal, and deleting one would
    // remove both.
    std::erase_if(state->notifications, [&](const Notification& kept) {
        return kept == object || (kept && kept->uniqueID && kept->uniqueID == object->uniqueID);
    });
    QVRequired(*this, interactor, "interactor").deleteNotification(object);
}

// Opens the related feed object at its index in the storage, then marks the notice as read without
// waiting for the result.
void QVNotificationsPresenter::didSelectNotificationObject(const Notification& object) {
    if (!object) return;
    auto& input = QVRequired(*this, interactor, "interactor");
    // The presenter passes itself as the module output, so that paging through the opened content
    // comes back to `moduleContentPagesDidFocusOnObject`.
    QVRequired(*this, router, "router")
        .showContentWithObjectAtIndexWithTypeModuleOutput(
            object->relatedFeedObject,
            static_cast<int64_t>(input.indexOfObject(object->relatedFeedObject)),
            QVContentStorageTypeNotifications, shared_from_this());
    input.markNotificationAsRead(object);
    if (analyticsOutput)
        analyticsOutput->sendTapListItemActionWithObjectTitleObjectID(
            "notification", object->uniqueID.value_or(""));
}

// Only an ID is known here, so a person object carrying nothing else is made for the router.
void QVNotificationsPresenter::didSelectProfileWithUniqueID(const std::string& uniqueID) {
    auto person = std::make_shared<QVFeedPeople>();
    person->uniqueID = uniqueID;
    QVRequired(*this, router, "router").showPeople(person);
}

void QVNotificationsPresenter::didTriggerSwipeUpEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeUpActionWithPageIndex(0);
}

void QVNotificationsPresenter::didTriggerSwipeDownEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeDownActionWithPageIndex(0);
}

void QVNotificationsPresenter::didFetchNotificationsCount(uint64_t count) {
    if (auto shown = screen()) shown->setBadgeVisible(count > 0);
}

// With the count unknown, the badge is shown rather than hiding possible unread notices.
void QVNotificationsPresenter::didFailToFetchNotificationsCountWithError(const QVError&) {
    if (auto shown = screen()) shown->setBadgeVisible(true);
}

// New notices go ahead of the kept ones: 2 new and 20 kept make 22, the new ones at indexes 0 and
// 1. `hasShownList` is left alone, so live notices by themselves do not cause a mark-as-read on
// leaving.
void QVNotificationsPresenter::didReceiveNotifications(const Notifications& notifications) {
    Notifications list = notifications;
    list.insert(list.end(), state->notifications.begin(), state->notifications.end());
    state->notifications = std::move(list);
    auto shown = screen();
    if (!shown) return;
    shown->prependObjects(notifications);
    if (!state->screenIsActive) shown->setBadgeVisible(true);
    shown->hidePlaceholder();
}

// Starts the list afresh: the page index returns to 0 and earlier notices are replaced, not
// merged.
void QVNotificationsPresenter::didFetchInitialNotificationsPage(const Notifications& page) {
    state->pageIndex = 0;
    state->notifications = page;
    state->hasShownList = true;
    auto shown = screen();
    if (!shown) return;
    shown->displayObjects(page);
    shown->endPullToRefreshAnimation();
    // Decided anew for each first page, because the cached list and the last page both switch
    // infinite scrolling off.
    shown->enableInfiniteScrolling(
        QVRequired(*this, interactor, "interactor").isNextPageAvailable());
    if (page.empty())
        shown->showPlaceholder();
    else
        shown->hidePlaceholder();
    if (analyticsOutput) analyticsOutput->sendLoadFirstPageAction();
}

// The index is raised before it is reported, so the first page after the initial one is sent to
// analytics as 1.
void QVNotificationsPresenter::didFetchNextNotificationsPage(const Notifications& page) {
    state->pageIndex += 1;
    state->notifications.insert(state->notifications.end(), page.begin(), page.end());
    auto shown = screen();
    if (!shown) return;
    shown->appendObjects(page);
    shown->endInfiniteScrollAnimation();
    // Only switches scrolling off; after a page that has a successor the setting is left as it
    // was.
    if (!QVRequired(*this, interactor, "interactor").isNextPageAvailable())
        shown->enableInfiniteScrolling(false);
    if (analyticsOutput) analyticsOutput->sendLoadNextPageActionWithPageIndex(state->pageIndex);
}

void QVNotificationsPresenter::didFailToFetchInitialNotificationsPageWithError(
    const QVError& error) {
    auto shown = screen();
    if (!shown) return;
    shown->endPullToRefreshAnimation();
    // Rows from an earlier load stay visible when a refresh fails; the placeholder is for an empty
    // table.
    if (!shown->hasObjects()) shown->showPlaceholder();
    // The block may be held by the view, so it captures the presenter weakly and looks the screen
    // up again when run. Retrying replays the pull to refresh, including its animation.
    shown->showConnectionErrorWithRetryBlock(error, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (auto again = self ? self->screen() : nullptr) again->triggerPullToRefresh();
    });
}

// Neither the list nor the page index changes, so a later attempt continues from the same place.
// No retry block is passed.
void QVNotificationsPresenter::didFailToFetchNextNotificationsPageWithError(const QVError& error) {
    auto shown = screen();
    if (!shown) return;
    shown->endInfiniteScrollAnimation();
    shown->showConnectionErrorWithRetryBlock(error, nullptr);
}

// The list itself is unchanged; reloading redraws the rows, whose background depends on the read
// flag.
void QVNotificationsPresenter::didMarkNotificationAsRead(const Notification&) {
    if (auto shown = screen()) shown->reloadTableView();
}

// The storage drops the notice whatever the server said; the member learns it was refused.
void QVNotificationsPresenter::didFailToDeleteNotificationWithError(const Notification&,
                                                                    const QVError& error) {
    if (auto shown = screen()) shown->showConnectionErrorWithRetryBlock(error, nullptr);
}

void QVNotificationsPresenter::didFetchCachedNotifications(const Notifications& notifications) {
    // An empty cache must not wipe a list already on screen or count as a shown one.
    if (notifications.empty()) return;
    state->notifications = notifications;
    state->hasShownList = true;
    auto shown = screen();
    if (!shown) return;
    // Paging stays off for a cached list until a first page arrives and
    // `didFetchInitialNotificationsPage` decides again.
    shown->enableInfiniteScrolling(false);
    shown->displayObjects(notifications);
    shown->endPullToRefreshAnimation();
}

// Keeps the table in step with the opened content pages, so the user returns to the item last
// viewed.
void QVNotificationsPresenter::moduleContentPagesDidFocusOnObject(
    const std::shared_ptr<QVContentPagesModuleInput>&,
    const std::shared_ptr<QVBaseObject>& object) {
    if (auto shown = screen())
        shown->scrollToObjectAtScrollPosition(object, platform::TableViewScrollPosition::Top);
}

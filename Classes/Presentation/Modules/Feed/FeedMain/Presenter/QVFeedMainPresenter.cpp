/*
 * Runs the home feed: it collects feed pages and notifications in a shared state, turns them into
 * table sections through one submodule per block, and answers taps, links and real-time notices.
 * Requests go to the interactor; its answers are stored in feedState and mostly end in
 * updateSectionItems, which draws only when a stream page and a notifications answer are both
 * there. Later changes find their row again by unique id, since an answer may carry another
 * instance of the same item. The view is held weakly and locked for use, so a late answer can
 * change the state but draws nothing.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"
#include "Classes/BusinessLogic/Models/Share/QVHTMLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVTextActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVURLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedNotificationsState.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedState.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedStreamState.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesModuleInput.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheetAction.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainSubmodulesFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Interactor/QVFeedMainInteractorInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouterInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/Cells/QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewInput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresModuleInput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleInput.h"
#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleSubmoduleBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItem.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/Foundation/LocalizedString.h"

#include <algorithm>
#include <set>

namespace {

// An incoming notice of this type brings up the update popup in place of the usual strip handling.
constexpr const char* kFeedMainUpdateNoticeType = "NMSG_SYS_FEED_UPDATE";
// Analytics gets this in the title's place when a strip card is tapped.
constexpr const char* kFeedMainNotificationTapTitle = "actionable_notification";
// A carousel swipe concerns the whole row, so analytics gets a fixed title and an empty object id.
constexpr const char* kFeedMainSyndicateCarouselTitle = "syndicate carousel";
constexpr const char* kFeedMainPeopleCarouselTitle = "people carousel";
// A strip action that fails with this code shows the connection error even when it brought a
// message of its own.
constexpr int64_t kFeedMainNotConnectedErrorCode = -1009;

// A card link names an item only by its kind and id; the kind goes with the object, as the page
// for it is chosen by kind.
template <class Object>
std::shared_ptr<Object> feedObjectWithUniqueID(const std::string& uniqueID, const char* kind) {
    auto object = std::make_shared<Object>();
    // Only these two fields are filled in here: a news link with id 42 gives a QVFeedNewsSimple
    // with uniqueID 42 and type NEWS.
    object->uniqueID = uniqueID;
    object->type = kind;
    return object;
}

// Null entries and notifications without an id are left out, and a repeated id is kept once. The
// set is sorted, which std::includes in didReceiveNotifications depends on.
std::set<std::string>
uniqueIDsOfNotifications(const std::vector<std::shared_ptr<QVNotification>>& notifications) {
    std::set<std::string> ids;
    for (const auto& notification : notifications)
        if (notification && notification->uniqueID) ids.insert(*notification->uniqueID);
    return ids;
}

// Objects without an id match nothing, not even themselves; otherwise two unrelated items lacking
// an id would count as the same one. Testing the id of a is enough, because an equal b must then
// have one too.
bool feedMainSameUniqueID(const std::shared_ptr<QVBaseObject>& a,
                          const std::shared_ptr<QVBaseObject>& b) {
    return a && b && a->uniqueID && a->uniqueID == b->uniqueID;
}

// A carousel row stands for every syndicate or person on its cards.
bool feedMainCarouselShowsObject(const KVBTableViewCellItemProtocol& cell,
                                 const std::shared_ptr<QVBaseObject>& object) {
    // A people row is decided inside this branch and never reaches the syndicate check below.
    if (auto people = dynamic_cast<const QVPeopleBaseTableViewCellItem*>(&cell)) {
        if (!people->sectionItem) return false;
        const auto& cards = people->sectionItem->cellItems();
        return std::any_of(cards.begin(), cards.end(), [&](const auto& item) {
            auto card =
                std::dynamic_pointer_cast<QVPeopleSubmoduleBaseCollectionViewCellItem>(item);
            // The card's object may be of a type that is no feed object; the cast then gives null,
            // which matches nothing.
            return card && feedMainSameUniqueID(
                               std::dynamic_pointer_cast<QVBaseObject>(card->object), object);
        });
    }
    // An ordinary row gives null here and so false, which lets cellItemForObject ask this about
    // each row without checking its type first.
    auto carousel = dynamic_cast<const QVFeedSyndicateCarouselBaseTableViewCellItem*>(&cell);
    if (!carousel || !carousel->sectionItem) return false;
    const auto& cards = carousel->sectionItem->cellItems();
    return std::any_of(cards.begin(), cards.end(), [&](const auto& item) {
        auto card =
            std::dynamic_pointer_cast<QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem>(
                item);
        return card && feedMainSameUniqueID(card->object(), object);
    });
}

// removeObject asks this about a block's first object, to choose between rebuilding the section
// and taking out one row.
bool feedMainIsJobsObject(const std::shared_ptr<QVFeedObject>& object) {
    return std::dynamic_pointer_cast<QVFeedJob>(object) ||
           std::dynamic_pointer_cast<QVFeedSearchAndHire>(object);
}

} // namespace

// Ends what didTriggerViewReadyEvent started. Requests in flight can keep the interactor alive
// longer than this presenter, so its subscriptions and observers would not end by themselves. A
// presenter that was never wired has no interactor and nothing to stop.
QVFeedMainPresenter::~QVFeedMainPresenter() {
    if (!interactor) return;
    interactor->unregisterLinkHandlers();
    interactor->stopListeningForFeedNotifications();
    interactor->stopObservingBookmarks();
}

// Callers hold the returned pointer while they work, so the view cannot be destroyed between two
// calls on it. Null means the screen is gone.
std::shared_ptr<QVFeedMainViewInput> QVFeedMainPresenter::liveView() const {
    return view.lock();
}

std::function<void()>
QVFeedMainPresenter::whileAlive(std::function<void(QVFeedMainPresenter&)> action) {
    // Wraps an action for blocks that the view keeps, such as those behind retry and cancel.
    // Capturing a weak reference means an open alert does not keep the presenter alive, and a tap
    // after its end does nothing. The presenter must already be owned by a shared_ptr; before that
    // the weak reference is empty and the action would never run.
    return [weak = weak_from_this(), action = std::move(action)] {
        if (auto self = weak.lock()) action(*self);
    };
}

// Loading.

void QVFeedMainPresenter::didTriggerViewReadyEvent() {
    if (auto screen = liveView()) screen->setupInitialState();
    // The first load is started through the view like any other refresh; the requests themselves
    // are made in didTriggerPullToRefreshEvent.
    retryButtonPressed();
    auto& services = QVRequired(*this, interactor, "interactor");
    services.listenForFeedNotifications();
    services.startObservingBookmarks();
    // Asks for the saved feed as well, so there can be something to show before the network
    // answers.
    services.fetchCachedFeedObjects();
}

void QVFeedMainPresenter::didTriggerPullToRefreshEvent() {
    if (auto screen = liveView()) screen->hideNotificationsPopup();
    // Without a current page updateSectionItems returns early, so a notifications answer that
    // arrives first cannot redraw the old page as if it were new. The sections on screen and
    // feedBlocks stay until the new page comes.
    QVRequired(*this, feedState, "feedState").streamState->currentPageFeedBlocks.reset();
    QVRequired(*this, interactor, "interactor").fetchInitialFeedPage();
    auto& notifications = *feedState->notificationsState;
    // With both the error and the list unset, the notifications count as not answered yet, and the
    // new page waits for them. An empty list is different: it is an answer that says there are
    // none.
    notifications.error.reset();
    notifications.notifications.reset();
    // Only the start goes back to 0; the rest of the paging keeps its values.
    notifications.paging.from = 0;
    refreshFeedNotifications();
}

void QVFeedMainPresenter::refreshFeedNotifications() {
    // Sends the paging as it was last stored, which is the one from the previous answer unless a
    // refresh has moved its start back to 0.
    QVRequired(*this, interactor, "interactor")
        .feedNotificationsWithPaging(feedState->notificationsState->paging);
}

void QVFeedMainPresenter::didTriggerInfiniteScrollEvent() {
    // The page last drawn is still stored here. If it stayed while the next one loads, a
    // notifications answer coming in between would make updateSectionItems append its sections a
    // second time.
    QVRequired(*this, feedState, "feedState").streamState->currentPageFeedBlocks.reset();
    QVRequired(*this, interactor, "interactor").fetchNextFeedPage();
}

void QVFeedMainPresenter::didTriggerRegisterForFeedNotificationsEvent() {
    // The interactor keeps every subscription it makes, so subscribing again does not lose the one
    // from didTriggerViewReadyEvent.
    QVRequired(*this, interactor, "interactor").listenForFeedNotifications();
}

void QVFeedMainPresenter::didPressUpdateAvailablePopup() {
    if (auto screen = liveView()) {
        screen->triggerPullToRefresh();
        screen->showPullToRefresh();
    }
    // An indicator brought up by code must also be taken down by code. didFetchInitialFeedPage
    // reads this flag, hides the indicator and clears the flag, so a refresh pulled by hand is not
    // affected.
    QVRequired(*this, feedState, "feedState").streamState->needsHidePullToRefresh = true;
}

void QVFeedMainPresenter::retryButtonPressed() {
    // Makes no request of its own, so a retry clears the old state in didTriggerPullToRefreshEvent
    // just as a pull by hand does.
    if (auto screen = liveView()) screen->triggerPullToRefresh();
}

void QVFeedMainPresenter::didTriggerSearchButton() {
    QVRequired(*this, router, "router").showSearch();
}

void QVFeedMainPresenter::didTriggerSwipeUpEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeUpActionWithPageIndex(0);
}

void QVFeedMainPresenter::didTriggerSwipeDownEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeDownActionWithPageIndex(0);
}

void QVFeedMainPresenter::didFetchInitialFeedPage(const Blocks& blocks) {
    auto& stream = *QVRequired(*this, feedState, "feedState").streamState;
    // Tells updateSectionItems to replace all sections instead of adding to them. The flag stays
    // set until a next page arrives, so a notifications answer that comes after this page redraws
    // everything with the strip on top.
    stream.needsReload = true;
    // The two lists serve different ends: sections are built from the current page, while
    // removeObject searches feedBlocks, which covers all pages loaded so far.
    stream.currentPageFeedBlocks = blocks;
    stream.feedBlocks = blocks;
    stream.pageIndex = 0;
    updateSectionItems();
    if (stream.needsHidePullToRefresh) {
        if (auto screen = liveView()) screen->hidePullToRefresh();
        stream.needsHidePullToRefresh = false;
    }
    if (analyticsOutput) analyticsOutput->sendLoadFirstPageAction();
}

void QVFeedMainPresenter::didFetchNextFeedPage(const Blocks& blocks) {
    auto& stream = *QVRequired(*this, feedState, "feedState").streamState;
    stream.needsReload = false;
    stream.currentPageFeedBlocks = blocks;
    // Only the new page is built into sections, but feedBlocks keeps growing. After a first page
    // of 10 blocks and two more of 10, feedBlocks has 30, the current page 10, and pageIndex is 2.
    stream.feedBlocks.insert(stream.feedBlocks.end(), blocks.begin(), blocks.end());
    ++stream.pageIndex;
    // An empty page marks the end of the feed. Scrolling for more stays off until a reload in
    // updateSectionItems turns it on again.
    if (blocks.empty()) {
        if (auto screen = liveView()) {
            screen->endInfiniteScrollAnimation();
            screen->disableInfiniteScrolling();
        }
    }
    updateSectionItems();
    if (analyticsOutput) analyticsOutput->sendLoadNextPageActionWithPageIndex(stream.pageIndex);
}

void QVFeedMainPresenter::didFetchCachedFeedBlocks(const std::optional<Blocks>& blocks) {
    // Nothing saved is not a failure: the state and the screen stay as they are and the network
    // page is awaited.
    if (!blocks) return;
    auto& state = QVRequired(*this, feedState, "feedState");
    auto& stream = *state.streamState;
    stream.needsReload = true;
    stream.currentPageFeedBlocks = blocks;
    stream.feedBlocks = *blocks;
    // An empty list counts as an answer, so the saved feed can be drawn without waiting for the
    // notifications request. A list that has already arrived is kept and shown with it.
    if (!state.notificationsState->notifications) {
        state.notificationsState->error.reset();
        state.notificationsState->notifications = Notifications();
    }
    updateSectionItems();
}

void QVFeedMainPresenter::didFetchFeedNotificationsWithPaging(
    const Notifications& notifications, const QVFeedNotificationsPaging& paging) {
    auto& state = *QVRequired(*this, feedState, "feedState").notificationsState;
    // The next request continues from the paging the service returned, not from the one that was
    // sent.
    state.paging = paging;
    // An answer sets either the list or the error and clears the other; updateSectionItems accepts
    // both as the end of the wait.
    state.error.reset();
    state.notifications = notifications;
    updateSectionItems();
}

void QVFeedMainPresenter::didFailToFetchFeedNotificationsWithError(const QVError& error) {
    auto& state = *QVRequired(*this, feedState, "feedState").notificationsState;
    state.error = error;
    // Dropping the old list leaves the next reload without a strip, while the error set above
    // still lets the stream's page through.
    state.notifications.reset();
    updateSectionItems();
}

void QVFeedMainPresenter::didFailToFetchInitialFeedBlocksWithError(const QVError& error) {
    auto screen = liveView();
    if (!screen) return;
    // No page will come to end the animation, so it is ended here before the alert. The sections
    // already on screen are left alone.
    screen->endPullToRefreshAnimation();
    screen->showConnectionErrorWithRetryBlockCancelBlock(
        error, whileAlive([](QVFeedMainPresenter& self) { self.retryButtonPressed(); }),
        whileAlive([](QVFeedMainPresenter& self) {
            if (auto alive = self.liveView()) alive->endPullToRefreshAnimation();
        }));
}

void QVFeedMainPresenter::didFailToFetchNextFeedBlocksWithError(const QVError& error) {
    auto screen = liveView();
    if (!screen) return;
    // As with the first page, the animation has to be ended by the failure itself. pageIndex has
    // not moved, so a retry that succeeds gives the page the number it would have had at first.
    screen->endInfiniteScrollAnimation();
    screen->showConnectionErrorWithRetryBlockCancelBlock(
        error, whileAlive([](QVFeedMainPresenter& self) { self.didTriggerInfiniteScrollEvent(); }),
        whileAlive([](QVFeedMainPresenter& self) {
            if (auto alive = self.liveView()) alive->endInfiniteScrollAnimation();
        }));
}

// Builds sections once both the stream's and the notifications' answers are here. A failed
// notifications request costs only the strip: the stream's page is shown all the same, and the
// sections on screen are never emptied for it.
void QVFeedMainPresenter::updateSectionItems() {
    auto& state = QVRequired(*this, feedState, "feedState");
    auto& stream = *state.streamState;
    const auto& notifications = *state.notificationsState;
    // Each answer calls this method, so the order does not matter. If notifications come first,
    // this check stops the call and the page's own call draws both; if the page comes first, the
    // next check stops it until the notifications have answered or failed.
    if (!stream.currentPageFeedBlocks) return;
    if (!notifications.notifications && !notifications.error) return;
    auto screen = liveView();
    if (!screen) return;

    // Cleared only after the checks above, so a reload that is still waiting does not drop the
    // modules of sections on screen. When a page is added the earlier inputs stay, because
    // rebuildJobsSectionWithoutObject looks among them for the owner of a section.
    if (stream.needsReload) QVRequired(*this, submoduleInputs, "submoduleInputs").clear();
    auto sections = buildBlockSections();

    if (stream.needsReload) {
        // Assigned even when null: didReceiveNotifications reads this field to decide between
        // inserting a new strip and adding cards to the present one.
        notificationsSectionItem = stripSectionWithNotifications();
        if (notificationsSectionItem) sections.insert(sections.begin(), notificationsSectionItem);
        screen->displaySectionItems(sections);
        screen->endPullToRefreshAnimation();
        screen->endInfiniteScrollAnimation();
        // An earlier empty page may have switched this off; after a reload there can be further
        // pages again.
        screen->enableInfiniteScrolling();
        return;
    }
    // The strip is left out here, since it belongs at the top and was handled by the last reload.
    // An empty page adds nothing and only ends the animation.
    if (!sections.empty()) screen->addSectionItems(sections);
    screen->endInfiniteScrollAnimation();
}

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVFeedMainPresenter::buildBlockSections() {
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections;
    auto& factory = QVRequired(*this, submodulesFactory, "submodulesFactory");
    // Needs the current page to be set, which updateSectionItems has checked. Only this page is
    // walked, so earlier pages are not built twice when one is added.
    for (const auto& block : *feedState->streamState->currentPageFeedBlocks) {
        auto input = factory.submoduleInputForBlock(block);
        // A block the factory has no module for is skipped, so it costs its own section and not
        // the rest of the page.
        if (!input) continue;
        // Makes this presenter the receiver of the module's taps and swipes before the module is
        // configured.
        input->setModuleOutput(shared_from_this());
        // A people module refuses the plain configuration: it needs its section's type.
        if (auto people = std::dynamic_pointer_cast<QVPeopleModuleInput>(input))
            people->configureModuleWithType(0);
        else
            input->configureModule();
        // Keeps the module's input alive beyond this call and lets a section be traced back to the
        // module that built it.
        submoduleInputs->push_back(input);
        if (auto section = input->sectionItemWithBlock(block)) sections.push_back(section);
    }
    return sections;
}

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVFeedMainPresenter::stripSectionWithNotifications() {
    const auto& list = feedState->notificationsState->notifications;
    // Null means no strip at all. That covers a missing strip module, a request that failed and an
    // empty list, so an empty strip section is never put on top.
    if (!notificationsModuleInput || !list || list->empty()) return nullptr;
    return stripSectionWithObjects(*list);
}

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVFeedMainPresenter::stripSectionWithObjects(const Notifications& notifications) {
    // The caller must have checked notificationsModuleInput. The output is set each time a strip
    // is built, so its taps and its clearing come back here.
    notificationsModuleInput->setModuleOutput(shared_from_this());
    return notificationsModuleInput->sectionItemWithCellItemsFromObjects(notifications);
}

// Real-time notices.

void QVFeedMainPresenter::didReceiveNotifications(const Notifications& incoming) {
    auto& state = *QVRequired(*this, feedState, "feedState").notificationsState;
    // A copy, because the state's list is overwritten below while the old entries are still
    // needed. A list that was never received counts as empty.
    const Notifications held = state.notifications.value_or(Notifications());
    // The comparison is skipped for an empty list: the empty set is contained in every set, so the
    // very first batch would otherwise be thrown away.
    if (!held.empty()) {
        const auto heldIDs = uniqueIDsOfNotifications(held);
        const auto incomingIDs = uniqueIDsOfNotifications(incoming);
        // Compares ids only. With 1, 2, 3 held, a batch of 2, 3 ends here; with 1, 2 held, a batch
        // of 2, 3 overlaps only in part and goes on.
        if (std::includes(incomingIDs.begin(), incomingIDs.end(), heldIDs.begin(), heldIDs.end()) ||
            std::includes(heldIDs.begin(), heldIDs.end(), incomingIDs.begin(), incomingIDs.end()))
            return;
    }
    // The incoming batch goes in front of the held entries, which keep their order behind it.
    Notifications merged = incoming;
    merged.insert(merged.end(), held.begin(), held.end());
    state.notifications = merged;
    // Reached with nothing held and an empty batch, when there is nothing to show.
    if (merged.empty()) return;
    auto screen = liveView();
    if (!screen) return;
    // An update notice takes precedence over the rest of its batch: the popup is shown and the
    // strip stays untouched. The batch is already merged into the state by then, so a later redraw
    // can still use it.
    for (const auto& notice : incoming) {
        if (notice && notice->type == kFeedMainUpdateNoticeType) {
            screen->showUpdateAvailablePopupWithText(
                notice->content ? notice->content->summary.value_or("") : "");
            return;
        }
    }
    // Inserting at the top would move the rows the user is reading, so only a popup is shown. The
    // merged list waits in the state.
    if (!screen->isScrolledToTop()) {
        screen->showNotificationsPopup();
        return;
    }
    if (!notificationsModuleInput) return;
    // With no strip on screen one is built from the whole merged list, held entries included, and
    // goes to index 0, the place a reload gives it.
    if (!notificationsSectionItem) {
        notificationsSectionItem = stripSectionWithObjects(merged);
        screen->insertSectionItemAtIndex(notificationsSectionItem, 0);
        return;
    }
    // The strip on screen already shows the held notifications, so it gets just the new ones.
    notificationsModuleInput->addNotifications(incoming);
}

void QVFeedMainPresenter::moduleFeedNotificationsDidClearNotificationsQueueInSectionItem(
    Strip&, const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) {
    if (auto screen = liveView()) screen->removeSectionItem(sectionItem);
    // With the section forgotten, the next batch builds a new strip instead of adding cards to one
    // that has left the table.
    notificationsSectionItem.reset();
}

void QVFeedMainPresenter::didTriggerNotificationsFetchEvent() {
    if (auto screen = liveView()) {
        screen->hideNotificationsPopup();
        screen->scrollToTop();
    }
    updateSectionItems();
}

// Row lookup and row state.

std::optional<QVFeedMainPresenter::CellLocation>
QVFeedMainPresenter::cellItemForObject(const std::shared_ptr<QVBaseObject>& object) {
    auto screen = liveView();
    if (!screen || !object) return std::nullopt;
    // Searches the sections the view shows, not the state's blocks, so rows already removed are
    // not found. The first match wins when an id appears in several sections.
    for (const auto& section : screen->sectionItems()) {
        if (!section) continue;
        for (const auto& cell : section->cellItems()) {
            if (!cell) continue;
            auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
            // An ordinary row is matched by its own object, a carousel by the objects on its
            // cards. For a carousel the location is that of the whole row, not of the single card.
            if ((row && feedMainSameUniqueID(row->bookmarkObject(), object)) ||
                feedMainCarouselShowsObject(*cell, object))
                return CellLocation{cell, section};
        }
    }
    return std::nullopt;
}

std::shared_ptr<QVActionableTableViewCellItem>
QVFeedMainPresenter::actionableCellItemForObject(const std::shared_ptr<QVBaseObject>& object) {
    auto location = cellItemForObject(object);
    // Null as well when the row found is not an actionable one, so loader and bookmark updates
    // pass over it.
    return location ? std::dynamic_pointer_cast<QVActionableTableViewCellItem>(location->cellItem)
                    : nullptr;
}

void QVFeedMainPresenter::hideActionsForObject(const std::shared_ptr<QVBaseObject>& object) {
    auto location = cellItemForObject(object);
    auto screen = liveView();
    if (location && screen) screen->hideActionsForCellItem(location->cellItem);
}

void QVFeedMainPresenter::setShareLoaderForObject(const std::shared_ptr<QVBaseObject>& object,
                                                  bool enabled) {
    auto row = actionableCellItemForObject(object);
    auto screen = liveView();
    if (!row || !screen) return;
    // The flag lives on the row's item and shows only after the reload below. shouldShareObject
    // sets it and didFetchShareInfoForObject clears it; a row that has gone in the meantime is
    // ignored.
    row->shareLoaderEnabled = enabled;
    screen->reloadCellItem(row);
}

void QVFeedMainPresenter::setDownvoteLoaderForObject(const std::shared_ptr<QVBaseObject>& object,
                                                     bool enabled) {
    auto row = actionableCellItemForObject(object);
    auto screen = liveView();
    if (!row || !screen) return;
    // Set by shouldDownvoteObject and cleared when the user cancels after a failure. A successful
    // vote removes the object instead, so it has no need to clear the flag.
    row->downvoteLoaderEnabled = enabled;
    screen->reloadCellItem(row);
}

void QVFeedMainPresenter::updateBookmarkInfoForObject(const std::shared_ptr<QVFeedObject>& object) {
    auto row = actionableCellItemForObject(object);
    auto screen = liveView();
    if (!row || !screen) return;
    // The row may hold another instance of the same item than the one passed in, so the bookmark
    // state is copied over before the row is redrawn. The rest of the shown object stays as it
    // was.
    if (auto shown = row->bookmarkObject()) shown->bookmarkInfo = object->bookmarkInfo;
    screen->reloadCellItem(row);
}

// Row actions.

void QVFeedMainPresenter::shouldBookmarkObject(const std::shared_ptr<QVFeedObject>& object) {
    if (!object) return;
    hideActionsForObject(object);
    auto& services = QVRequired(*this, interactor, "interactor");
    // The object's own state decides the direction, and missing bookmark info counts as not
    // bookmarked. The row is not repainted here but when didChangeBookmark or a failure reports
    // back.
    if (object->bookmarkInfo && object->bookmarkInfo->isBookmarked)
        services.removeFeedObjectFromBookmarks(object);
    else
        services.addFeedObjectToBookmarks(object);
    if (analyticsOutput)
        analyticsOutput->sendTapBookmarkMenuItemActionWithObjectID(object->uniqueID.value_or(""));
}

void QVFeedMainPresenter::shouldChatWithObject(const std::shared_ptr<QVFeedObject>& object) {
    if (!object) return;
    QVRequired(*this, router, "router").showChatsWithFeedObject(object);
    if (analyticsOutput)
        analyticsOutput->sendTapChatMenuItemActionWithObjectID(object->uniqueID.value_or(""));
}

void QVFeedMainPresenter::shouldShareObject(const std::shared_ptr<QVFeedObject>& object) {
    if (!object) return;
    // Switched on before the request, so that an answer, however quick, finds it on and can switch
    // it off.
    setShareLoaderForObject(object, true);
    QVRequired(*this, interactor, "interactor").fetchShareInfoForObject(object);
    if (analyticsOutput)
        analyticsOutput->sendTapShareMenuItemActionWithObjectID(object->uniqueID.value_or(""));
}

void QVFeedMainPresenter::didTriggerSwipeRightEventWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    // A missing title or id is sent as an empty string, so the swipe is still counted.
    if (analyticsOutput && object)
        analyticsOutput->sendSwipeRightActionWithObjectTitleObjectID(object->title.value_or(""),
                                                                     object->uniqueID.value_or(""));
}

void QVFeedMainPresenter::didTriggerSwipeLeftEventWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (analyticsOutput && object)
        analyticsOutput->sendSwipeLeftActionWithObjectTitleObjectID(object->title.value_or(""),
                                                                    object->uniqueID.value_or(""));
}

void QVFeedMainPresenter::shouldReportObject(const std::shared_ptr<QVFeedObject>& object) {
    if (!object) return;
    // This presenter is passed as the output, so a report that was sent comes back as
    // didReportObject and takes the object out of the feed.
    QVRequired(*this, router, "router")
        .showReportModuleForObjectModuleOutput(object, shared_from_this());
}

void QVFeedMainPresenter::shouldDownvoteObject(const std::shared_ptr<QVFeedObject>& object) {
    if (!object) return;
    // A retry after a failed vote passes through here again and so puts the loader back on before
    // the new request.
    setDownvoteLoaderForObject(object, true);
    QVRequired(*this, interactor, "interactor").dislikeObject(object);
}

// A new list of entries on every call: the sheet never gathers more than its two.
void QVFeedMainPresenter::shouldShowMoreOptionsForObject(const std::shared_ptr<QVFeedObject>&) {
    auto screen = liveView();
    if (!screen) return;
    // Both entries hold the presenter strongly, so it lives at least as long as they do. The user
    // is looked up when the entry is tapped, not when the sheet is made, so a session change in
    // between is respected.
    auto manageInterestsAction = QVActionSheetAction::actionWithTitleAndActionBlock(
        QVLocalizedString("Manage interests"), [self = shared_from_this()] {
            self->router->showManageInterestsForUser(self->interactor->currentUser());
        });
    auto preferencesAction = QVActionSheetAction::actionWithTitleAndActionBlock(
        QVLocalizedString("Preferences"),
        [self = shared_from_this()] { self->router->showPreferences(); });
    screen->showMoreActions({manageInterestsAction, preferencesAction});
}

void QVFeedMainPresenter::moduleFeedNewsSimpleDidSelectCellWithObject(
    const std::shared_ptr<QVFeedNewsSimpleModuleInput>&,
    const std::shared_ptr<QVFeedObject>& object) {
    openObjectInContentPager(object);
}

void QVFeedMainPresenter::openObjectInContentPager(const std::shared_ptr<QVFeedObject>& object) {
    if (!object) return;
    // The index counts through the feed's flat list of objects, so it is neither a section nor a
    // row number. With blocks of 2 and 3 objects, the first object of the second block has index
    // 2.
    const size_t index = QVRequired(*this, interactor, "interactor").indexOfFeedObject(object);
    QVRequired(*this, router, "router")
        .showContentWithObjectAtIndexWithTypeModuleOutput(
            object, static_cast<int64_t>(index), QVContentStorageTypeFeed, shared_from_this());
    // The object's type, not its title, goes into the title argument.
    if (analyticsOutput)
        analyticsOutput->sendTapListItemActionWithObjectTitleObjectID(
            object->type.value_or(""), object->uniqueID.value_or(""));
}

void QVFeedMainPresenter::moduleFeedNewsBigDidSelectCellWithObject(
    const std::shared_ptr<QVFeedNewsBigModuleInput>&, const std::shared_ptr<QVFeedObject>& object) {
    openObjectInContentPager(object);
}

void QVFeedMainPresenter::moduleFeedNewsBigPlayVideoButtonPressedWithObject(
    const std::shared_ptr<QVFeedNewsBigModuleInput>&, const std::shared_ptr<QVFeedObject>& object) {
    // The player does not open yet. didValidateYoutubeVideo opens it, and
    // didFailToValidateVideoWithError falls back to the news page.
    if (object) QVRequired(*this, interactor, "interactor").validateVideo(object);
}

void QVFeedMainPresenter::moduleFeedEventsDidSelectCellWithObject(
    const std::shared_ptr<QVFeedEventsModuleInput>&, const std::shared_ptr<QVFeedObject>& object) {
    openObjectInContentPager(object);
}

void QVFeedMainPresenter::moduleFeedRankingsDidSelectCellWithObject(
    const std::shared_ptr<QVFeedRankingsModuleInput>&,
    const std::shared_ptr<QVFeedObject>& object) {
    openObjectInContentPager(object);
}

void QVFeedMainPresenter::moduleFeedSyndicateBannerDidSelectCellWithObject(
    const std::shared_ptr<QVFeedSyndicateBannerModuleInput>&,
    const std::shared_ptr<QVFeedObject>& object) {
    // The banner leads to the questionnaire and not to the content pager. Its successful end comes
    // back through moduleSyndicateQuestionnaireDidFinishWithSuccess.
    QVRequired(*this, router, "router").showSyndicateQuestionnaireWithOutput(shared_from_this());
    if (analyticsOutput)
        analyticsOutput->sendTapListItemActionWithObjectTitleObjectID(
            object ? object->type.value_or("") : "", object ? object->uniqueID.value_or("") : "");
}

void QVFeedMainPresenter::moduleFeedSyndicateCarouselDidSelectCollectionViewCellWithObject(
    const std::shared_ptr<QVFeedSyndicateCarouselModuleInput>&,
    const std::shared_ptr<QVFeedObject>& object) {
    openObjectInContentPager(object);
}

void QVFeedMainPresenter::moduleFeedSyndicateCarouselDidTriggerSwipeRightEvent() {
    if (analyticsOutput)
        analyticsOutput->sendSwipeRightActionWithObjectTitleObjectID(
            kFeedMainSyndicateCarouselTitle, "");
}

void QVFeedMainPresenter::moduleFeedSyndicateCarouselDidTriggerSwipeLeftEvent() {
    if (analyticsOutput)
        analyticsOutput->sendSwipeLeftActionWithObjectTitleObjectID(kFeedMainSyndicateCarouselTitle,
                                                                    "");
}

void QVFeedMainPresenter::modulePeopleDidSelectCollectionViewCellWithObject(
    const std::shared_ptr<QVPeopleModuleInput>&,
    const std::shared_ptr<QVPeopleModuleProfile>& person) {
    // The people module reports its own profile type. A person who is not also a feed object has
    // no place in the feed's list, and the tap is ignored.
    if (auto object = std::dynamic_pointer_cast<QVFeedObject>(person))
        openObjectInContentPager(object);
}

void QVFeedMainPresenter::modulePeopleDidRequestShowMore(
    const std::shared_ptr<QVPeopleModuleInput>&) {}

void QVFeedMainPresenter::modulePeopleDidTriggerSwipeRightEvent() {
    if (analyticsOutput)
        analyticsOutput->sendSwipeRightActionWithObjectTitleObjectID(kFeedMainPeopleCarouselTitle,
                                                                     "");
}

void QVFeedMainPresenter::modulePeopleDidTriggerSwipeLeftEvent() {
    if (analyticsOutput)
        analyticsOutput->sendSwipeLeftActionWithObjectTitleObjectID(kFeedMainPeopleCarouselTitle,
                                                                    "");
}

void QVFeedMainPresenter::moduleJobsSearchAndHiresDidSelectCellWithObject(
    const std::shared_ptr<QVJobsSearchAndHiresModuleInput>&,
    const std::shared_ptr<QVFeedObject>& object) {
    openObjectInContentPager(object);
}

void QVFeedMainPresenter::
    moduleJobsSearchAndHiresDidSelectShowMoreCellWithItemShouldShowCellsWithItemsInSectionWithItem(
        const std::shared_ptr<QVJobsSearchAndHiresModuleInput>&, const CellItem& showMoreItem,
        const std::vector<CellItem>& hiddenItems,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) {
    auto screen = liveView();
    if (!screen || !sectionItem) return;
    // A copy, as the section's rows change below while the position and the first row are still
    // needed.
    const auto rows = sectionItem->cellItems();
    const auto showMore = std::find(rows.begin(), rows.end(), showMoreItem);
    // The row may already be gone, for example after a second tap; stopping here keeps the hidden
    // rows from being inserted twice.
    if (showMore == rows.end()) return;
    const auto position = static_cast<size_t>(showMore - rows.begin());
    const auto firstRow = rows.front();
    // Removed before the insertion, so that the first hidden row takes exactly the place the
    // show-more row had.
    screen->removeCellItemsFromSectionItem({showMoreItem}, sectionItem);
    // The indexes run on from that place. With rows A, B and show-more at position 2, three hidden
    // rows get 2, 3 and 4.
    platform::TableView::IndexSet indexes;
    for (size_t offset = 0; offset < hiddenItems.size(); ++offset)
        indexes.insert(static_cast<int64_t>(position + offset));
    screen->insertCellItemsAtIndexesToSectionItem(hiddenItems, indexes, sectionItem);
    // Brings the start of the section back to the top, so the opened rows are read from the first
    // one on.
    screen->scrollToCellItemInSectionItemAtScrollPosition(firstRow, sectionItem,
                                                          platform::TableViewScrollPosition::Top);
}

void QVFeedMainPresenter::moduleSyndicateQuestionnaireDidFinishWithSuccess() {
    auto screen = liveView();
    if (!screen) return;
    // The table is emptied before the refresh, so rows from before the questionnaire cannot be
    // tapped while the new page loads.
    screen->displaySectionItems({});
    screen->triggerPullToRefresh();
}

void QVFeedMainPresenter::moduleContentPagesDidFocusOnObject(
    const std::shared_ptr<QVContentPagesModuleInput>&,
    const std::shared_ptr<QVBaseObject>& object) {
    // Keeps the list in step with the pager, so the item last looked at is at the top on return.
    // An object without a row in the feed, such as one opened from the strip, moves nothing.
    auto location = cellItemForObject(object);
    auto screen = liveView();
    if (location && screen)
        screen->scrollToCellItemInSectionItemAtScrollPosition(
            location->cellItem, location->sectionItem, platform::TableViewScrollPosition::Top);
}

void QVFeedMainPresenter::didReportObject(const std::shared_ptr<QVFeedObject>& object) {
    removeObject(object);
}

void QVFeedMainPresenter::didDislikeObject(const std::shared_ptr<QVFeedObject>& object) {
    removeObject(object);
}

// Taken by value: removing the row and changing the block may drop the other references, and the
// object is still needed for the bookmark step at the end.
void QVFeedMainPresenter::removeObject(std::shared_ptr<QVFeedObject> object) {
    if (!object) return;
    const auto& blocks = QVRequired(*this, feedState, "feedState").streamState->feedBlocks;
    // Searches the blocks of all loaded pages, by id. A block without a list of objects is passed
    // over.
    auto block = std::find_if(blocks.begin(), blocks.end(), [&](const auto& candidate) {
        const auto& objects = candidate->feedObjects();
        return objects && std::any_of(objects->begin(), objects->end(), [&](const auto& held) {
                   return feedMainSameUniqueID(held, object);
               });
    });
    // An object that no loaded block holds changes nothing, neither the table nor the bookmarks.
    if (block == blocks.end()) return;
    auto location = cellItemForObject(object);
    auto screen = liveView();
    if (location && screen) {
        const auto& objects = *(*block)->feedObjects();
        // A block with a single object loses its whole section, so no empty section is left in the
        // table.
        if (objects.size() == 1)
            screen->removeSectionItem(location->sectionItem);
        else if (feedMainIsJobsObject(objects.front()))
            rebuildJobsSectionWithoutObject(*block, object, *location, *screen);
        else
            screen->removeCellItemsFromSectionItem({location->cellItem}, location->sectionItem);
    }
    // An object taken out of the feed leaves the bookmarks too. This step does not need a row on
    // screen, only a block that holds the object.
    if (object->bookmarkInfo && object->bookmarkInfo->isBookmarked)
        QVRequired(*this, interactor, "interactor").removeFeedObjectFromBookmarks(object);
}

// The jobs section is rebuilt by the module that built it: another jobs module would take this
// block's section as its own, and its show-more row would then open rows in the wrong section.
void QVFeedMainPresenter::rebuildJobsSectionWithoutObject(
    const std::shared_ptr<QVFeedBlock>& block, const std::shared_ptr<QVFeedObject>& object,
    const CellLocation& location, QVFeedMainViewInput& screen) {
    std::shared_ptr<QVJobsSearchAndHiresModuleInput> jobs;
    for (const auto& input : QVRequired(*this, submoduleInputs, "submoduleInputs")) {
        auto candidate = std::dynamic_pointer_cast<QVJobsSearchAndHiresModuleInput>(input);
        // The owner is recognised by the identity of its section, since a feed can have several
        // jobs modules.
        if (candidate && candidate->sectionItem() == location.sectionItem) jobs = candidate;
    }
    if (!jobs) return;
    // The position is counted in the view's own sections, so the strip counts as well: with a
    // strip at 0 and one news section, the jobs section is at 2. It must be found before the block
    // is changed, so a section that has gone leaves the block untouched.
    const auto sections = screen.sectionItems();
    const auto position = std::find(sections.begin(), sections.end(), location.sectionItem);
    if (position == sections.end()) return;
    auto remaining = *block->feedObjects();
    std::erase_if(remaining, [&](const auto& held) { return feedMainSameUniqueID(held, object); });
    // Set before the rebuild, because the module is handed this block to build from. The block is
    // shared with feedBlocks, so later searches in removeObject no longer find the object either.
    block->setFeedObjects(remaining);
    screen.reloadSectionItemAtIndexWithItem(position - sections.begin(),
                                            jobs->sectionItemWithBlock(block));
}

// Interactor results of the row actions.

void QVFeedMainPresenter::didChangeBookmark(const std::shared_ptr<QVFeedObject>& object) {
    if (object) updateBookmarkInfoForObject(object);
}

void QVFeedMainPresenter::didFailToAddFeedObjectToBookmarksWithError(
    const std::shared_ptr<QVFeedObject>& object, const QVError& error) {
    updateBookmarkInfoForObject(object);
    if (auto screen = liveView())
        screen->showConnectionErrorWithRetryBlock(
            error, whileAlive([object](QVFeedMainPresenter& self) {
                // Repeats the same operation directly. shouldBookmarkObject would choose by the
                // bookmark state at that moment and would send the tap to analytics again.
                self.interactor->addFeedObjectToBookmarks(object);
                self.updateBookmarkInfoForObject(object);
            }));
}

void QVFeedMainPresenter::didFailToRemoveFeedObjectFromBookmarksWithError(
    const std::shared_ptr<QVFeedObject>& object, const QVError& error) {
    updateBookmarkInfoForObject(object);
    if (auto screen = liveView())
        screen->showConnectionErrorWithRetryBlock(
            error, whileAlive([object](QVFeedMainPresenter& self) {
                // Names the removal directly for the same reason as the retry in the adding case,
                // and then repaints the row from the object's state.
                self.interactor->removeFeedObjectFromBookmarks(object);
                self.updateBookmarkInfoForObject(object);
            }));
}

void QVFeedMainPresenter::didFetchShareInfoForObject(const std::shared_ptr<QVShareInfo>& shareInfo,
                                                     const std::shared_ptr<QVFeedObject>& object) {
    // The row is put back to rest first, with its actions closed and its loader off, so it is not
    // left busy behind the share dialog.
    hideActionsForObject(object);
    setShareLoaderForObject(object, false);
    auto screen = liveView();
    if (!screen) return;
    // The three providers share one piece of share info and offer it as text, as a URL and as
    // HTML.
    screen->showShareDialogWithProviders({std::make_shared<QVTextActivityItemProvider>(shareInfo),
                                          std::make_shared<QVURLActivityItemProvider>(shareInfo),
                                          std::make_shared<QVHTMLActivityItemProvider>(shareInfo)});
}

void QVFeedMainPresenter::didFailToDislikeObjectWithError(
    const std::shared_ptr<QVFeedObject>& object, const QVError& error) {
    // The loader stays on while the alert is open. A retry goes through shouldDownvoteObject
    // again, and only cancelling switches the loader off.
    if (auto screen = liveView())
        screen->showConnectionErrorWithRetryBlockCancelBlock(
            error,
            whileAlive([object](QVFeedMainPresenter& self) { self.shouldDownvoteObject(object); }),
            whileAlive([object](QVFeedMainPresenter& self) {
                self.setDownvoteLoaderForObject(object, false);
            }));
}

void QVFeedMainPresenter::didValidateYoutubeVideo(const std::shared_ptr<QVFeedObject>& object) {
    auto screen = liveView();
    // Without a video URL no player opens. Title and thumbnail are optional and are passed on even
    // when absent.
    if (screen && object && object->videoURL)
        screen->showYoutubeVideoPlayerWithURLTitlePictureURL(*object->videoURL, object->title,
                                                             object->thumbnailURL.optional());
}

void QVFeedMainPresenter::didFailToValidateVideoWithError(
    const std::shared_ptr<QVFeedObject>& object, const QVError&) {
    // The error is deliberately unused: a video that cannot be played opens as its news page. The
    // router needs the news type, so an object of another type opens nothing.
    if (auto news = std::dynamic_pointer_cast<QVFeedNewsSimple>(object))
        QVRequired(*this, router, "router").showNews(news);
}

// Card links.

void QVFeedMainPresenter::didRequestEventWithUniqueID(const std::string& uniqueID) {
    // Opens the page directly and not through openObjectInContentPager, as do the other link
    // targets below: a linked item need not be in the feed's list and so may have no index for the
    // pager.
    QVRequired(*this, router, "router")
        .showEvent(feedObjectWithUniqueID<QVFeedEvent>(uniqueID, "EVENT"));
}

void QVFeedMainPresenter::didRequestProfileWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, router, "router")
        .showPeople(feedObjectWithUniqueID<QVFeedPeople>(uniqueID, "PROFILE"));
}

void QVFeedMainPresenter::didRequestFirmWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, router, "router")
        .showFirm(feedObjectWithUniqueID<QVFeedFirm>(uniqueID, "FIRM"));
}

void QVFeedMainPresenter::didRequestNewsWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, router, "router")
        .showNews(feedObjectWithUniqueID<QVFeedNewsSimple>(uniqueID, "NEWS"));
}

void QVFeedMainPresenter::didRequestSyndicateWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, router, "router")
        .showSyndicate(feedObjectWithUniqueID<QVFeedSyndicate>(uniqueID, "SYNDICATE"));
}

void QVFeedMainPresenter::didRequestJobWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, router, "router").showJob(feedObjectWithUniqueID<QVFeedJob>(uniqueID, "JOB"));
}

void QVFeedMainPresenter::didRequestSNHWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, router, "router")
        .showSearchAndHire(feedObjectWithUniqueID<QVFeedSearchAndHire>(uniqueID, "SNH"));
}

void QVFeedMainPresenter::didRequestRankingWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, router, "router")
        .showRankings(feedObjectWithUniqueID<QVFeedRankings>(uniqueID, "RANKING"));
}

// Strip cards.

void QVFeedMainPresenter::moduleFeedNotificationsDidSelectCollectionViewCellWithObject(
    Strip&, const std::shared_ptr<QVNotification>& notification) {
    // A card with no related object has no page to open, so the tap ends here.
    if (!notification || !notification->relatedFeedObject) return;
    const Notifications list = QVRequired(*this, feedState, "feedState")
                                   .notificationsState->notifications.value_or(Notifications());
    std::vector<std::shared_ptr<QVBaseObject>> related;
    related.reserve(list.size());
    // Null is added where a notification has no related object, so that positions in both lists
    // stay equal. With A, an entry without an object, and C, a tap on C gives index 2 in either
    // list.
    for (const auto& listed : list)
        related.push_back(listed ? listed->relatedFeedObject : nullptr);
    // Compared by instance, not by id. A card whose notification is no longer in the state's list
    // opens nothing and leaves the storage as it was.
    const auto tapped = std::find(list.begin(), list.end(), notification);
    if (tapped == list.end()) return;
    auto& services = QVRequired(*this, interactor, "interactor");
    // Must come before the pager opens: the index passed below refers to this list, not to the
    // feed's own.
    services.updateStorage(related);
    QVRequired(*this, router, "router")
        .showContentWithObjectAtIndexWithTypeModuleOutput(
            notification->relatedFeedObject, static_cast<int64_t>(tapped - list.begin()),
            QVContentStorageTypeGenericList, shared_from_this());
    if (analyticsOutput)
        analyticsOutput->sendTapListItemActionWithObjectTitleObjectID(
            kFeedMainNotificationTapTitle, notification->uniqueID.value_or(""));
}

bool QVFeedMainPresenter::
    moduleFeedNotificationsDidSelectCollectionViewCellActionWithObjectFromNotification(
        Strip&, const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>&) {
    // An action without a link counts as not handled. Otherwise the strip learns whether the link
    // reached a feed destination, whose page opens through one of the didRequest callbacks.
    if (!action || !action->iosURL) return false;
    return QVRequired(*this, interactor, "interactor").parseURL(*action->iosURL);
}

void QVFeedMainPresenter::moduleFeedNotificationsDidFailActionWithMessageError(
    Strip&, const std::optional<std::string>& message, const QVError& error) {
    auto screen = liveView();
    if (!screen) return;
    // The message is shown only when it has text and the failure was not a lost connection; a
    // missing or empty one gives the general connection error. That error gets no retry block,
    // because the strip does not say here which action failed.
    if (error.code != kFeedMainNotConnectedErrorCode && message && !message->empty())
        screen->showInfoAlertWithTitleMessage("", *message);
    else
        screen->showConnectionErrorWithRetryBlock(error, nullptr);
}

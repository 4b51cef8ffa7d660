/*
 * Drives the bookmarks list from view events and interactor answers. A refresh leads to
 * fetchFirstBookmarks(), which notes the filter it asks for; the answer is shown only if that
 * filter is still the one in bookmarksMainState. Cached rows can fill the screen meanwhile, and
 * scrolling to the end adds pages. Unbookmarking, downvoting and reporting all end in
 * removeRowOfObject(), which tells the storage before the view.
 */
#include "Classes/Presentation/Modules/BookmarksMain/Presenter/QVBookmarksMainPresenter.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkType.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Share/QVHTMLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVTextActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVURLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/States/BookmarksMain/QVBookmarksMainState.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/BookmarksMain/Interactor/QVBookmarksMainInteractorInput.h"
#include "Classes/Presentation/Modules/BookmarksMain/Router/QVBookmarksMainRouterInput.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewInput.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesModuleInput.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheetAction.h"
#include "Platform/Foundation/LocalizedString.h"

// Members are still alive while the body runs, so the interactor can unregister itself here. It
// may never have been set, hence the check.
QVBookmarksMainPresenter::~QVBookmarksMainPresenter() {
    if (interactor) interactor->stopObservingBookmarks();
}

std::shared_ptr<QVActionSheetAction>
QVBookmarksMainPresenter::actionWithTitleAndActionBlock(const std::string& title,
                                                        std::function<void()> block) {
    auto action = std::make_shared<QVActionSheetAction>();
    action->title = title;
    action->actoinBlock = std::move(block);
    return action;
}

// The user is looked up when the action is tapped, not when the sheet is built, and is null
// without a session. The block keeps the presenter alive as long as the action holds it.
std::shared_ptr<QVActionSheetAction> QVBookmarksMainPresenter::manageInterestsAction() {
    return actionWithTitleAndActionBlock(
        QVLocalizedString("Manage interests"), [self = shared_from_this()] {
            QVRequired(*self, self->router, "router")
                .showManageInterestsForUser(
                    QVRequired(*self, self->interactor, "interactor").currentUser());
        });
}

std::shared_ptr<QVActionSheetAction> QVBookmarksMainPresenter::preferencesAction() {
    return actionWithTitleAndActionBlock(
        QVLocalizedString("Preferences"), [self = shared_from_this()] {
            QVRequired(*self, self->router, "router").showPreferences();
        });
}

// Compares optionals: none equals none, so an answer for all bookmarks matches while no type is
// picked, and none never equals an identifier.
bool QVBookmarksMainPresenter::isCurrentType(const Type& type) {
    return type == QVRequired(*this, bookmarksMainState, "bookmarksMainState")
                       .currentBookmarkTypeIdentifier();
}

void QVBookmarksMainPresenter::fetchFirstBookmarks() {
    const Type type =
        QVRequired(*this, bookmarksMainState, "bookmarksMainState").currentBookmarkTypeIdentifier();
    // Set before the call, so even an immediate answer finds it. The outer optional is engaged
    // even when `type` is none, which keeps "all bookmarks were asked for" apart from "nothing was
    // asked for yet".
    requestedFirstPageType_ = type;
    QVRequired(*this, interactor, "interactor").fetchFirstBookmarksWithType(type);
}

void QVBookmarksMainPresenter::didTriggerViewReadyEvent() {
    auto shown = screen();
    if (shown) {
        shown->setupInitialState();
        shown->setDropDownButtonTitle(
            bookmarksMainState->currentBookmarkType()->title.value_or(""));
    }
    // Outside the check above, so changes are observed even when there is no screen to set up.
    QVRequired(*this, interactor, "interactor").startObservingBookmarks();
}

// Empties the list and has the view start its refresh; the request follows from
// didTriggerPullToRefreshEvent(). Infinite scrolling stays off until a first page reports that
// more follow.
void QVBookmarksMainPresenter::didTriggerInitialViewDidAppearEvent() {
    auto shown = screen();
    if (!shown) return;
    shown->displayObjects({});
    shown->triggerPullToRefresh();
    shown->enableInfiniteScrolling(false);
}

// The kept rows come back through didFetchCachedBookmarksOfType(), which may ignore them.
void QVBookmarksMainPresenter::didTriggerViewWillAppearEvent() {
    QVRequired(*this, interactor, "interactor")
        .fetchCachedBookmarksListWithType(bookmarksMainState->currentBookmarkTypeIdentifier());
}

void QVBookmarksMainPresenter::didTriggerPullToRefreshEvent() {
    fetchFirstBookmarks();
}

// Leaves requestedFirstPageType_ alone, since only first pages are asked for again after a change
// of filter.
void QVBookmarksMainPresenter::didTriggerInfiniteScrollEvent() {
    QVRequired(*this, interactor, "interactor")
        .fetchNextBookmarksWithType(bookmarksMainState->currentBookmarkTypeIdentifier());
}

void QVBookmarksMainPresenter::didTriggerShowDropDownEvent() {
    auto& state = QVRequired(*this, bookmarksMainState, "bookmarksMainState");
    // The types come with a first page; until then there is nothing to choose from and no sheet
    // opens.
    if (!state.bookmarksTypes || state.bookmarksTypes->empty()) return;
    // The all-bookmarks entry is not part of bookmarksTypes, so it is put in front: two types make
    // three titles. A null type still takes a row, with an empty title.
    std::vector<std::string> titles{state.allBookmarksType()->title.value_or("")};
    for (const auto& type : *state.bookmarksTypes)
        titles.push_back(type ? type->title.value_or("") : "");
    if (auto shown = screen()) shown->showDropDownWithTitles(titles);
}

// The view hands back only a title, so the type is found by it, the first one winning among
// equals. When none matches, as for the all-bookmarks row, `picked` stays null and the filter is
// lifted.
void QVBookmarksMainPresenter::didSelectDropDownButtonWithTitle(const std::string& title) {
    auto& state = QVRequired(*this, bookmarksMainState, "bookmarksMainState");
    std::shared_ptr<QVBookmarkType> picked;
    for (const auto& type :
         state.bookmarksTypes.value_or(std::vector<std::shared_ptr<QVBookmarkType>>{})) {
        if (type && type->title == title) {
            picked = type;
            break;
        }
    }
    // The state must change first, because the refresh and the cached read below take their type
    // from it. The title line counts on currentBookmarkType() giving an object for a null pick
    // too.
    state.setCurrentBookmarkType(picked);
    if (auto shown = screen()) {
        shown->setDropDownButtonTitle(state.currentBookmarkType()->title.value_or(""));
        // Clears the old filter's rows now: an empty cached answer is ignored, so they would
        // otherwise stay under the new title until the fresh page came.
        shown->displayObjects({});
        shown->triggerPullToRefresh();
    }
    QVRequired(*this, interactor, "interactor")
        .fetchCachedBookmarksListWithType(state.currentBookmarkTypeIdentifier());
}

void QVBookmarksMainPresenter::didSelectFeedObject(const Object& object) {
    if (!object) return;
    // The content pages are opened on the bookmarks storage type, so the index comes from the
    // storage and not from the rows on screen. Passing the presenter along lets
    // moduleContentPagesDidFocusOnObject() follow the reader.
    const size_t index = QVRequired(*this, interactor, "interactor").indexOfFeedObject(object);
    QVRequired(*this, router, "router")
        .showContentWithObjectAtIndexWithTypeModuleOutput(
            object, static_cast<int64_t>(index), QVContentStorageTypeBookmarks, shared_from_this());
    if (analyticsOutput)
        analyticsOutput->sendTapListItemActionWithObjectTitleObjectID(
            object->type.value_or(""), object->uniqueID.value_or(""));
}

void QVBookmarksMainPresenter::didPressedVideoNewsPlayButton(
    const std::shared_ptr<QVFeedNewsSimple>& news) {
    if (!news || !news->videoURL) return;
    if (auto shown = screen()) shown->showYoutubeVideoPlayerWithURL(*news->videoURL);
}

// The rows here are bookmarks already, so the action removes and never adds.
void QVBookmarksMainPresenter::didTriggerBookmarkEventWithObject(const Object& object) {
    if (!object) return;
    removeRowOfObject(object);
    if (analyticsOutput)
        analyticsOutput->sendTapBookmarkMenuItemActionWithObjectID(object->uniqueID.value_or(""));
}

void QVBookmarksMainPresenter::didTriggerChatEventWithObject(const Object& object) {
    QVRequired(*this, router, "router").showChatsWithFeedObject(object);
    if (analyticsOutput && object)
        analyticsOutput->sendTapChatMenuItemActionWithObjectID(object->uniqueID.value_or(""));
}

void QVBookmarksMainPresenter::didTriggerShareEventWithObject(const Object& object) {
    // The indicator goes up before the request, so that even an immediate answer finds it in
    // place; didFetchShareInfoForObject() takes it down.
    if (auto shown = screen()) shown->showShareActionForObject(object);
    QVRequired(*this, interactor, "interactor").fetchShareInfoForObject(object);
    if (analyticsOutput && object)
        analyticsOutput->sendTapShareMenuItemActionWithObjectID(object->uniqueID.value_or(""));
}

// The row stays until the report module answers through didReportObject(); opening the form
// changes nothing in the list.
void QVBookmarksMainPresenter::didTriggerReportEventWithObject(const Object& object) {
    QVRequired(*this, router, "router")
        .showReportModuleForObjectModuleOutput(object, shared_from_this());
}

// Also the retry path after a failed downvote. The loader is shown before the request because both
// answers hide it, and one that came first would leave it running.
void QVBookmarksMainPresenter::didTriggerDownvoteEventWithObject(const Object& object) {
    if (auto shown = screen()) shown->showDownvoteLoaderForObject(object);
    QVRequired(*this, interactor, "interactor").dislikeObject(object);
}

// The object is not used: the same two actions are offered for every row.
void QVBookmarksMainPresenter::didTriggerMoreEventWithObject(const Object&) {
    if (auto shown = screen())
        shown->showMoreActions({manageInterestsAction(), preferencesAction()});
}

// Goes through the view's refresh instead of calling fetchFirstBookmarks(), so the animation that
// the answer ends is running.
void QVBookmarksMainPresenter::didTriggerRetryEvent() {
    if (auto shown = screen()) shown->triggerPullToRefresh();
}

void QVBookmarksMainPresenter::didTriggerSwipeUpEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeUpActionWithPageIndex(0);
}

void QVBookmarksMainPresenter::didTriggerSwipeDownEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeDownActionWithPageIndex(0);
}

// An answer for a filter no longer in force is dropped; when the pick could not start its own
// request (a refresh was running), it is asked now.
void QVBookmarksMainPresenter::didFetchFirstBookmarksIsLastPageOfType(const Objects& bookmarks,
                                                                      bool isLastPage,
                                                                      const Type& type) {
    if (!isCurrentType(type)) {
        // Say "a" was asked for and the user picks "b" during that refresh. If the pick asked for
        // nothing, requestedFirstPageType_ is still "a", differs from "b", and "b" is requested
        // now. If the pick did start its request, the field is already "b" and the late "a" is
        // merely dropped, without a second request.
        if (!isCurrentType(requestedFirstPageType_.value_or(type))) fetchFirstBookmarks();
        return;
    }
    auto shown = screen();
    if (!shown) return;
    // Set on every first page, so scrolling comes back on after a failure or a last page had
    // turned it off.
    shown->enableInfiniteScrolling(!isLastPage);
    shown->endPullToRefreshAnimation();
    shown->displayObjects(bookmarks);
    if (bookmarks.empty())
        shown->showPlaceholder();
    else
        shown->hidePlaceholder();
}

void QVBookmarksMainPresenter::didFetchNextBookmarksIsLastPageOfType(const Objects& bookmarks,
                                                                     bool isLastPage,
                                                                     const Type& type) {
    auto shown = screen();
    if (!shown) return;
    if (!isCurrentType(type)) {
        // The page is dropped, but the animation it was awaited with must still end. The scrolling
        // switch is left alone, as it now belongs to the new filter.
        shown->endInfiniteScrollAnimation();
        return;
    }
    shown->enableInfiniteScrolling(!isLastPage);
    shown->endInfiniteScrollAnimation();
    shown->addObjectsToBottom(bookmarks);
}

// Replaces the previous types as a whole; the sheet reads them the next time it opens.
void QVBookmarksMainPresenter::didFetchBookmarksTypes(
    const std::vector<std::shared_ptr<QVBookmarkType>>& types) {
    QVRequired(*this, bookmarksMainState, "bookmarksMainState").bookmarksTypes = types;
}

void QVBookmarksMainPresenter::didFailToFetchFirstBookmarksOfTypeWithError(const Type& type,
                                                                           const QVError& error) {
    // Handled as in the success case: the old filter's error is not shown, yet its arrival may be
    // what starts the request for the new one.
    if (!isCurrentType(type)) {
        if (!isCurrentType(requestedFirstPageType_.value_or(type))) fetchFirstBookmarks();
        return;
    }
    bookmarksMainState->pageIndex = 0;
    auto shown = screen();
    if (!shown) return;
    shown->enableInfiniteScrolling(false);
    shown->endPullToRefreshAnimation();
    if (analyticsOutput) analyticsOutput->sendLoadFirstPageAction();
    // Rows already on screen, cached ones for instance, stay usable beside the error; the
    // placeholder is only for an empty list.
    if (!shown->hasObjects()) shown->showPlaceholder();
    // The block may outlive the presenter, so it holds it weakly and looks the view up again when
    // it runs.
    shown->showConnectionErrorWithRetryBlock(error, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        if (auto again = self->screen()) again->triggerPullToRefresh();
    });
}

void QVBookmarksMainPresenter::didFailToFetchNextBookmarksOfTypeWithError(const Type& type,
                                                                          const QVError& error) {
    auto shown = screen();
    if (!shown) return;
    if (!isCurrentType(type)) {
        shown->endInfiniteScrollAnimation();
        return;
    }
    bookmarksMainState->pageIndex += 1;
    // With scrolling off, reaching the end does not repeat the failing request by itself; the
    // retry block asks for the page, and a page that arrives turns scrolling on again if more
    // follow.
    shown->enableInfiniteScrolling(false);
    shown->endInfiniteScrollAnimation();
    if (analyticsOutput)
        analyticsOutput->sendLoadNextPageActionWithPageIndex(bookmarksMainState->pageIndex);
    shown->showConnectionErrorWithRetryBlock(error, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->didTriggerInfiniteScrollEvent();
    });
}

// The kept list of a filter no longer in force is dropped: its rows would show under the new
// title, and a tap on one would open an item the list in force does not hold.
void QVBookmarksMainPresenter::didFetchCachedBookmarksOfType(const Objects& bookmarks,
                                                             const Type& type) {
    // An empty kept list leaves the screen as it is: whether the filter holds nothing is for the
    // first page's answer to say.
    if (bookmarks.empty() || !isCurrentType(type)) return;
    if (auto shown = screen()) shown->displayObjects(bookmarks);
}

// The storage put the item back when the server refused; the list shows it again.
void QVBookmarksMainPresenter::didFailToRemoveFeedObjectFromBookmarksWithError(const Object&,
                                                                               const QVError&) {
    // The whole list is set again, so the storage decides where the item reappears.
    if (auto shown = screen())
        shown->displayObjects(QVRequired(*this, interactor, "interactor").fetchedBookmarks());
}

void QVBookmarksMainPresenter::didChangeBookmark(const Object& object) {
    const Type current = bookmarksMainState->currentBookmarkTypeIdentifier();
    // With "a" in force, a change to an object of type "b", or to no object, is skipped; with no
    // filter, every change goes through.
    if (current && (!object || object->type != current)) return;
    auto shown = screen();
    if (!shown) return;
    // The call does not say whether the object was added or removed, so the whole list is read
    // again and the placeholder follows from it.
    const Objects list = QVRequired(*this, interactor, "interactor").fetchedBookmarks();
    shown->displayObjects(list);
    if (list.empty())
        shown->showPlaceholder();
    else
        shown->hidePlaceholder();
}

void QVBookmarksMainPresenter::didFetchShareInfoForObject(
    const std::shared_ptr<QVShareInfo>& shareInfo, const Object& object) {
    auto shown = screen();
    if (!shown) return;
    // The indicator and the row's open actions are put away before the dialog appears. The three
    // providers share one share info, each offering it in its own form.
    shown->hideShareActionForObject(object);
    shown->hideActionsForObject(object);
    shown->showShareDialogWithProviders({std::make_shared<QVTextActivityItemProvider>(shareInfo),
                                         std::make_shared<QVURLActivityItemProvider>(shareInfo),
                                         std::make_shared<QVHTMLActivityItemProvider>(shareInfo)});
}

// A downvoted object also leaves the bookmarks, because removeRowOfObject() removes it from the
// storage as well as from the screen.
void QVBookmarksMainPresenter::didDislikeObject(const Object& object) {
    if (object) removeRowOfObject(object);
    if (auto shown = screen()) shown->hideDownvoteLoaderForObject(object);
}

void QVBookmarksMainPresenter::didFailToDislikeObjectWithError(const Object& object,
                                                               const QVError& error) {
    auto shown = screen();
    if (!shown) return;
    // The block keeps the object, so a retry downvotes the same one and shows its loader again,
    // while the presenter is held only weakly.
    shown->showConnectionErrorWithRetryBlock(error, [weak = weak_from_this(), object] {
        if (auto self = weak.lock()) self->didTriggerDownvoteEventWithObject(object);
    });
    shown->hideDownvoteLoaderForObject(object);
}

// Keeps the list behind the content pages at the item being read. Objects that are not feed
// objects have no row here and are passed over.
void QVBookmarksMainPresenter::moduleContentPagesDidFocusOnObject(
    const std::shared_ptr<QVContentPagesModuleInput>&,
    const std::shared_ptr<QVBaseObject>& object) {
    auto feedObject = std::dynamic_pointer_cast<QVFeedObject>(object);
    auto shown = screen();
    if (feedObject && shown)
        shown->scrollToObjectArScrollPosition(feedObject, platform::TableViewScrollPosition::Top);
}

// Reached only through the report module, as the presenter was handed to it as output.
void QVBookmarksMainPresenter::didReportObject(const std::shared_ptr<QVFeedObject>& object) {
    if (object) removeRowOfObject(object);
}

// Expects a non-null object; the callers check.
void QVBookmarksMainPresenter::removeRowOfObject(const Object& object) {
    auto& input = QVRequired(*this, interactor, "interactor");
    // Must come before the emptiness check below, which relies on the storage dropping the item at
    // once, not when the server answers. A refusal later comes back through
    // didFailToRemoveFeedObjectFromBookmarksWithError().
    input.removeFeedObjectFromBookmarks(object);
    auto shown = screen();
    if (!shown) return;
    shown->removeObjects({object});
    // Asks the storage, not the view: removing the only bookmark leaves an empty list and brings
    // up the placeholder, while removing one of two does not.
    if (input.fetchedBookmarks().empty()) shown->showPlaceholder();
}

/*
 * Declares the presenter that joins the bookmarks view, interactor, router and the modules opened
 * from the list. View events come in through one interface, data answers through another, and the
 * content pages and report modules call back through two more. The filter in force lives in
 * bookmarksMainState, while the presenter itself remembers only which first page it last asked
 * for. A shared_ptr must own it, since it hands itself to modules and blocks, and the
 * collaborators have to be set before the view reports ready.
 */
#pragma once

#include "Classes/Presentation/Modules/BookmarksMain/Interactor/QVBookmarksMainInteractorOutput.h"
#include "Classes/Presentation/Modules/BookmarksMain/Presenter/QVBookmarksMainModuleInput.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewOutput.h"
#include "Classes/Presentation/Modules/ContentPages/QVContentPagesModuleOutput.h"
#include "Classes/Presentation/Modules/Report/QVReportModuleOutput.h"

#include <functional>
#include <memory>
#include <string>

class QVActionSheetAction;
class QVAnalyticsModuleInput;
class QVBookmarksMainInteractorInput;
class QVBookmarksMainRouterInput;
class QVBookmarksMainState;
class QVBookmarksMainViewInput;

// Decides everything the bookmarks tab shows: the list of the filter in force, cached first and
// then fresh, in pages; the filter sheet; the six row actions and their analytics. The list
// itself lives in the bookmarks storage. Main thread only.
class QVBookmarksMainPresenter final
    : public QVBookmarksMainModuleInput,
      public QVBookmarksMainViewOutput,
      public QVBookmarksMainInteractorOutput,
      public QVContentPagesModuleOutput,
      public QVReportModuleOutput,
      public std::enable_shared_from_this<QVBookmarksMainPresenter> {
public:
    using Object = QVBookmarksMainViewOutput::Object;
    using Objects = QVBookmarksMainInteractorOutput::Objects;
    using Type = QVBookmarksMainInteractorOutput::Type;

    // Ends the observation begun in didTriggerViewReadyEvent().
    ~QVBookmarksMainPresenter() override;

    // Weak, so the presenter does not keep the screen alive; use screen() to reach it.
    std::weak_ptr<QVBookmarksMainViewInput> view;
    // Owned here, while the interactor points back weakly through its output.
    std::shared_ptr<QVBookmarksMainInteractorInput> interactor;
    std::shared_ptr<QVBookmarksMainRouterInput> router;
    // Holds the picked type, the known types and the page index; a change of filter is made here
    // before anything is requested.
    std::shared_ptr<QVBookmarksMainState> bookmarksMainState;
    // Optional: it is checked before each use, and the list works without it.
    std::shared_ptr<QVAnalyticsModuleInput> analyticsOutput;

    // Nothing to set up: the first load is started by view events.
    void configureModule() override {}

    std::shared_ptr<QVActionSheetAction> manageInterestsAction();
    std::shared_ptr<QVActionSheetAction> preferencesAction();
    // Static because it needs nothing from the presenter; what the block captures is up to the
    // caller.
    static std::shared_ptr<QVActionSheetAction>
    actionWithTitleAndActionBlock(const std::string& title, std::function<void()> block);

    void didTriggerViewReadyEvent() override;
    // Separate from didTriggerViewWillAppearEvent(), which reads the kept list: this one starts
    // the first refresh.
    void didTriggerInitialViewDidAppearEvent() override;
    void didTriggerViewWillAppearEvent() override;
    void didTriggerViewDidAppearEvent() override {}
    void didTriggerPullToRefreshEvent() override;
    void didTriggerInfiniteScrollEvent() override;
    void didTriggerShowDropDownEvent() override;
    // The title must be one that didTriggerShowDropDownEvent() put in the sheet; one that matches
    // no type lifts the filter.
    void didSelectDropDownButtonWithTitle(const std::string& title) override;
    void didSelectFeedObject(const Object& object) override;
    void didPressedVideoNewsPlayButton(const std::shared_ptr<QVFeedNewsSimple>& news) override;
    void didTriggerBookmarkEventWithObject(const Object& object) override;
    void didTriggerChatEventWithObject(const Object& object) override;
    void didTriggerShareEventWithObject(const Object& object) override;
    void didTriggerReportEventWithObject(const Object& object) override;
    void didTriggerDownvoteEventWithObject(const Object& object) override;
    void didTriggerMoreEventWithObject(const Object& object) override;
    void didTriggerRetryEvent() override;
    void didTriggerSwipeUpEvent() override;
    void didTriggerSwipeDownEvent() override;

    // `type` is the filter the page was asked for, which may no longer be the one in force.
    void didFetchFirstBookmarksIsLastPageOfType(const Objects& bookmarks, bool isLastPage,
                                                const Type& type) override;
    void didFetchNextBookmarksIsLastPageOfType(const Objects& bookmarks, bool isLastPage,
                                               const Type& type) override;
    void didFetchBookmarksTypes(const std::vector<std::shared_ptr<QVBookmarkType>>& types) override;
    void didFailToFetchFirstBookmarksOfTypeWithError(const Type& type,
                                                     const QVError& error) override;
    void didFailToFetchNextBookmarksOfTypeWithError(const Type& type,
                                                    const QVError& error) override;
    void didFetchCachedBookmarksOfType(const Objects& bookmarks, const Type& type) override;
    // Empty because removeRowOfObject() took the row away when the removal was asked for; only a
    // failure needs work.
    void didRemoveFeedObjectFromBookmarks(const Object&) override {}
    void didFailToRemoveFeedObjectFromBookmarksWithError(const Object& object,
                                                         const QVError& error) override;
    // Reports a change in the storage, which may concern an object outside the current filter.
    void didChangeBookmark(const Object& object) override;
    void didFetchShareInfoForObject(const std::shared_ptr<QVShareInfo>& shareInfo,
                                    const Object& object) override;
    void didDislikeObject(const Object& object) override;
    void didFailToDislikeObjectWithError(const Object& object, const QVError& error) override;

    // Called while the reader moves through the content pages opened from a row.
    void
    moduleContentPagesDidFocusOnObject(const std::shared_ptr<QVContentPagesModuleInput>& module,
                                       const std::shared_ptr<QVBaseObject>& object) override;
    void didReportObject(const std::shared_ptr<QVFeedObject>& object) override;

private:
    // Shared ending of the bookmark, downvote and report actions: removes the object from the
    // storage and its row from the view.
    void removeRowOfObject(const Object& object);
    // Asks for the filter in force and records it, so call it only after the state has changed.
    void fetchFirstBookmarks();
    // Whether an answer for `type` belongs to the filter in force.
    bool isCurrentType(const Type& type);
    // Null once the view is gone. Keep the result in a local for the whole handler, so the view
    // cannot go away between two calls.
    std::shared_ptr<QVBookmarksMainViewInput> screen() const { return view.lock(); }

    // The filter whose first page was last asked for; a pick that the running refresh could not
    // ask for is asked when the old filter's answer comes.
    std::optional<Type> requestedFirstPageType_;
};

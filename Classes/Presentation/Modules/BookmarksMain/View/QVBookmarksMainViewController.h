/*
 * Joins three roles in one object: a view controller with its life cycle, the view input that the
 * presenter calls, and the scroll delegate that hears of drags. Output and dataDisplayManager are
 * plain public members to be assigned from outside, and this has to happen before the view loads,
 * because viewDidLoad wires them up only once.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>

// Forward declarations are enough, as these types appear here only behind shared pointers and
// references; the .cpp includes the full ones.
class QVBookmarksMainDataDisplayManager;
class QVBookmarksMainViewOutput;
class QVBookmarksTitleView;
namespace platform {
class Control;
class TableView;
} // namespace platform

// The bookmarks tab's screen: the filter title in the navigation bar, one table with
// pull-to-refresh and infinite scrolling, the empty placeholder behind it, the filter and More
// sheets. It decides nothing: it reports to the presenter and does what it is told. Main thread
// only.
class QVBookmarksMainViewController final : public QVBaseViewController,
                                            public QVBookmarksMainViewInput,
                                            public platform::ScrollViewDelegate {
public:
    QVBookmarksMainViewController();

    // Null until viewDidLoad makes it, and a title given to setDropDownButtonTitle before then is
    // dropped.
    std::shared_ptr<QVBookmarksTitleView> titleView;
    // Also made in viewDidLoad; layout and displayObjects check for null because both can be
    // called earlier.
    std::shared_ptr<platform::TableView> tableView;
    // If it is set after the view has loaded, the view-ready event has been missed and is not sent
    // again.
    std::shared_ptr<QVBookmarksMainViewOutput> output;
    // Owned here, while it refers back to the screen only through a weak scroll delegate, so the
    // two form no cycle.
    std::shared_ptr<QVBookmarksMainDataDisplayManager> dataDisplayManager;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidAppearInitially() override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Bookmarks"; }
    void scrollContentToTopAnimated(bool animated) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    // The target of the title's drop-down button; the sender is ignored, as there is just one such
    // button.
    void titleButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void didTriggerRetryButton() override;

    // Has nothing left to do, since viewDidLoad does the whole set-up.
    void setupInitialState() override {}
    bool hasObjects() override;
    void displayObjects(const Objects& objects) override;
    void addObjectsToTop(const Objects& objects) override;
    void addObjectsToBottom(const Objects& objects) override;
    void removeObjects(const Objects& objects) override;
    void reloadObject(const Object& object) override;
    void showShareActionForObject(const Object& object) override;
    void hideShareActionForObject(const Object& object) override;
    void hideActionsForObject(const Object& object) override;
    void scrollToObjectArScrollPosition(const Object& object,
                                        platform::TableViewScrollPosition position) override;
    void setDropDownButtonTitle(const std::string& title) override;
    void showDropDownWithTitles(const std::vector<std::string>& titles) override;
    void triggerPullToRefresh() override;
    void endPullToRefreshAnimation() override;
    void endInfiniteScrollAnimation() override;
    void enableInfiniteScrolling(bool enabled) override;
    void showShareDialogWithProviders(std::vector<std::any> providers) override;
    void showMoreActions(const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) override;
    void showDownvoteLoaderForObject(const Object& object) override;
    void hideDownvoteLoaderForObject(const Object& object) override;
    void showPlaceholder() override;
    void showYoutubeVideoPlayerWithURL(const platform::URL& url) override;

private:
    // Used where a shared or weak pointer to the screen is needed: button target, scroll delegate
    // and callbacks that run later.
    std::shared_ptr<QVBookmarksMainViewController> self();
};

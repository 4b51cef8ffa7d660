/*
 * Stands between the presenter behind output and the display manager that keeps the rows.
 * viewDidLoad builds the table and the title and reports readiness last; after that the
 * presenter's row calls are passed to the display manager, which receives the table through
 * displayObjects. Taps, drags and sheet choices travel the other way, to output, with filter taps
 * reported to analyticsOutput first. Both outputs and the display manager may be null, and the
 * calls that need them then do nothing.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewController.h"

#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Categories/UIImage+RenderingMode.h"
#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"
#include "Classes/Presentation/Categories/UITableView+ListScreen.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/DataDisplayManager/QVBookmarksMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewOutput.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Views/QVBookmarksTitleView.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Views/QVDropDownButton.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheet.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheetAction.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableView.h"

// The tab item is filled in here and not in viewDidLoad, so the tab has its title and icons before
// its view is ever loaded.
QVBookmarksMainViewController::QVBookmarksMainViewController() {
    auto item = tabBarItem();
    item->setTitle(QVLocalizedString("Bookmarks"));
    item->setImage(RenderingMode::originalImageNamed("iconTabBookmarks"));
    item->setSelectedImage(RenderingMode::originalImageNamed("iconTabBookmarksActive"));
    // Equal and opposite insets at top and bottom shift the icon down by 2 points and keep its
    // size.
    item->setImageInsets({2, 0, -2, 0});
}

// Narrows the base class's shared pointer to this class. The cast needs no runtime check, since
// the object it is called on is of this type.
std::shared_ptr<QVBookmarksMainViewController> QVBookmarksMainViewController::self() {
    return std::static_pointer_cast<QVBookmarksMainViewController>(sharedController());
}

void QVBookmarksMainViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    setAutomaticallyAdjustsScrollViewInsets(true);
    placeholderImage = platform::Image::imageNamed("iconBookmarksEmpty");
    placeholderTitle = QVLocalizedString("No bookmarks yet");
    auto root = view();
    tableView = std::make_shared<platform::TableView>(root->bounds());
    tableView->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    // A clear background is what lets the placeholder behind the table be seen.
    tableView->setBackgroundColor(platform::Color::clearColor());
    tableView->setTableFooterView(std::make_shared<platform::View>());
    root->addSubview(tableView);
    auto strong = self();
    // Must be in place before the first displayObjects, because the display manager passes its
    // delegate on to the table manager there. The manager holds it weakly, so it does not keep its
    // owner alive.
    if (dataDisplayManager) dataDisplayManager->tableViewManagerScrollDelegate = strong;

    titleView = std::make_shared<QVBookmarksTitleView>();
    titleView->dropDownButton->addTarget(
        strong, "titleButtonPressed:", &QVBookmarksMainViewController::titleButtonPressed,
        platform::ControlEvents::TouchUpInside);
    // Gives the title a superview from the start, so setDropDownButtonTitle can centre it even
    // before viewWillAppear hands it to the navigation item.
    root->addSubview(titleView);

    // The screen owns the table that gets these controls, so a strong pointer held by them would
    // close a cycle.
    std::weak_ptr<QVBookmarksMainViewController> weak = strong;
    ListScreen::addLoadingControls(*tableView, weak);
    // Comes last because the presenter may answer at once with calls that need the table, the
    // delegate and the title.
    if (output) output->didTriggerViewReadyEvent();
}

void QVBookmarksMainViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // The navigation item belongs to the tab bar controller and not to this screen, so another tab
    // may have changed it. The title is therefore set, and both side buttons cleared, on each
    // appearance and not just once.
    if (auto tabs = tabBarController()) {
        auto item = tabs->navigationItem();
        item->setTitleView(titleView);
        item->setLeftBarButtonItem(nullptr);
        item->setRightBarButtonItem(nullptr);
    }
    if (output) output->didTriggerViewWillAppearEvent();
}

void QVBookmarksMainViewController::viewDidAppear(bool animated) {
    QVBaseViewController::viewDidAppear(animated);
    if (output) output->didTriggerViewDidAppearEvent();
}

void QVBookmarksMainViewController::viewDidAppearInitially() {
    if (output) output->didTriggerInitialViewDidAppearEvent();
}

void QVBookmarksMainViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    if (!tableView) return;
    tableView->setFrame(view()->bounds());
    if (!automaticallyAdjustsScrollViewInsets()) return;
    // Starts from the present insets so that left and right keep their values. With layout guides
    // of 64 and 49 the top becomes 64 and the bottom 49: the table fills the whole view, while its
    // first and last rows can still scroll clear of the bars.
    platform::EdgeInsets insets = tableView->contentInset();
    insets.top = topLayoutGuide().length;
    insets.bottom = bottomLayoutGuide().length;
    tableView->setContentInset(insets);
    tableView->setScrollIndicatorInsets(insets);
}

void QVBookmarksMainViewController::scrollContentToTopAnimated(bool animated) {
    ListScreen::scrollToFirstRow(tableView, animated);
}

// The direction is read once, as the drag begins. Zero counts as a swipe down and every other
// value as a swipe up.
void QVBookmarksMainViewController::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    if (!output) return;
    if (ScrollDirection::verticalScrollDirection(scrollView) == 0)
        output->didTriggerSwipeDownEvent();
    else
        output->didTriggerSwipeUpEvent();
}

void QVBookmarksMainViewController::titleButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (analyticsOutput) analyticsOutput->sendTapFilterAction();
    if (output) output->didTriggerShowDropDownEvent();
}

void QVBookmarksMainViewController::didTriggerRetryButton() {
    if (output) output->didTriggerRetryEvent();
}

// A missing display manager counts as an empty list.
bool QVBookmarksMainViewController::hasObjects() {
    return dataDisplayManager && dataDisplayManager->hasObjects();
}

// Without a table the call is dropped, not kept for later, so the presenter has to wait for the
// view-ready event before it sends objects.
void QVBookmarksMainViewController::displayObjects(const Objects& objects) {
    if (dataDisplayManager && tableView)
        dataDisplayManager->displayObjectsInTableView(objects, tableView);
}

void QVBookmarksMainViewController::addObjectsToTop(const Objects& objects) {
    if (dataDisplayManager) dataDisplayManager->addObjectsToTop(objects);
}

void QVBookmarksMainViewController::addObjectsToBottom(const Objects& objects) {
    if (dataDisplayManager) dataDisplayManager->addObjectsToBottom(objects);
}

// Touches stop until the rows have gone, so no tap lands on a row that is leaving.
void QVBookmarksMainViewController::removeObjects(const Objects& objects) {
    // Must leave before touches are blocked: without a manager no completion would run to unblock
    // them.
    if (!dataDisplayManager) return;
    auto application = platform::Application::shared();
    // Each begin needs exactly one end. The completion supplies it, also when none of the objects
    // has a row.
    application->beginIgnoringInteractionEvents();
    // The lambda holds the application and not the screen, so touches come back even if the screen
    // goes away during the animation.
    dataDisplayManager->removeObjectsWithCompletion(
        objects, [application] { application->endIgnoringInteractionEvents(); });
}

void QVBookmarksMainViewController::reloadObject(const Object& object) {
    if (dataDisplayManager) dataDisplayManager->reloadObject(object);
}

void QVBookmarksMainViewController::showShareActionForObject(const Object& object) {
    if (dataDisplayManager) dataDisplayManager->showShareActionForObject(object);
}

void QVBookmarksMainViewController::hideShareActionForObject(const Object& object) {
    if (dataDisplayManager) dataDisplayManager->hideShareActionForObject(object);
}

void QVBookmarksMainViewController::hideActionsForObject(const Object& object) {
    if (dataDisplayManager) dataDisplayManager->hideActionsForObject(object);
}

void QVBookmarksMainViewController::scrollToObjectArScrollPosition(
    const Object& object, platform::TableViewScrollPosition position) {
    if (dataDisplayManager) dataDisplayManager->scrollToObjectArScrollPosition(object, position);
}

void QVBookmarksMainViewController::showDownvoteLoaderForObject(const Object& object) {
    if (dataDisplayManager) dataDisplayManager->showDownvoteLoaderForObject(object);
}

void QVBookmarksMainViewController::hideDownvoteLoaderForObject(const Object& object) {
    if (dataDisplayManager) dataDisplayManager->hideDownvoteLoaderForObject(object);
}

// The order counts: the text decides the fitted size, the navigation bar then overrides the height
// alone, and centring comes last because it depends on the final size. A title fitted to 120 by 30
// under a bar 44 high ends up 120 by 44.
void QVBookmarksMainViewController::setDropDownButtonTitle(const std::string& title) {
    if (!titleView) return;
    titleView->dropDownButton->setTitle(title, platform::ControlState::Normal);
    titleView->sizeToFit();
    if (auto navigation = navigationController(); navigation && navigation->navigationBar())
        Frame::setHeight(*titleView, Frame::height(*navigation->navigationBar()));
    if (titleView->superview()) {
        Frame::centerVerticaly(*titleView);
        Frame::centerHorizontaly(*titleView);
    }
}

// Offers one action for each title, plus Cancel. The choice is reported by its text and not by an
// index, so the titles have to differ for the presenter to tell them apart.
void QVBookmarksMainViewController::showDropDownWithTitles(const std::vector<std::string>& titles) {
    auto sheet = platform::AlertController::alertControllerWithTitle(
        std::nullopt, std::nullopt, platform::AlertControllerStyle::ActionSheet);
    // The sheet may outlast the screen, so its handlers hold the screen weakly. They also copy the
    // title, since the list it comes from may be gone when the user taps.
    std::weak_ptr<QVBookmarksMainViewController> weak = self();
    for (const auto& title : titles) {
        sheet->addAction(platform::AlertAction::actionWithTitle(
            title, platform::AlertActionStyle::Default, [weak, title](const auto&) {
                auto screen = weak.lock();
                if (!screen) return;
                if (screen->analyticsOutput)
                    screen->analyticsOutput->sendTapFilterItemActionWithTitle(title);
                if (screen->output) screen->output->didSelectDropDownButtonWithTitle(title);
            }));
    }
    // Has no handler, so cancelling tells neither the presenter nor analytics.
    sheet->addAction(platform::AlertAction::actionWithTitle(QVLocalizedString("Cancel"),
                                                            platform::AlertActionStyle::Cancel));
    AlertWindow::show(sheet);
}

void QVBookmarksMainViewController::showMoreActions(
    const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) {
    QVActionSheet::showWithActions(actions);
}

// The base class acts at once, but the table's control is triggered in a later turn of the main
// queue. The screen may be gone by then, hence the weak pointer and the second check of the table.
void QVBookmarksMainViewController::triggerPullToRefresh() {
    QVBaseViewController::triggerPullToRefresh();
    platform::DispatchQueue::main()->async([weak = std::weak_ptr(self())] {
        auto screen = weak.lock();
        if (screen && screen->tableView) RefreshControls::triggerPullToRefresh(*screen->tableView);
    });
}

void QVBookmarksMainViewController::endPullToRefreshAnimation() {
    ListScreen::endPullToRefresh(tableView);
}

void QVBookmarksMainViewController::endInfiniteScrollAnimation() {
    ListScreen::endInfiniteScrolling(tableView);
}

void QVBookmarksMainViewController::enableInfiniteScrolling(bool enabled) {
    ListScreen::setInfiniteScrollingEnabled(tableView, enabled);
}

// The view input declares this as pure virtual, and a method of the same name in the other base
// class does not implement it. This forwarder does.
void QVBookmarksMainViewController::showShareDialogWithProviders(std::vector<std::any> providers) {
    QVBaseViewController::showShareDialogWithProviders(std::move(providers));
}

void QVBookmarksMainViewController::showYoutubeVideoPlayerWithURL(const platform::URL& url) {
    QVBaseViewController::showYoutubeVideoPlayerWithURL(url);
}

// The placeholder lies behind the clear table: it shows through an empty list, and the table
// keeps its pull-to-refresh.
void QVBookmarksMainViewController::showPlaceholder() {
    // Goes first, so that a placeholder the base class makes or adds here is already there to be
    // moved under the table.
    QVBaseViewController::showPlaceholder();
    if (emptyPlaceholderView() && tableView)
        view()->insertSubviewBelowSubview(emptyPlaceholderView(), tableView);
}

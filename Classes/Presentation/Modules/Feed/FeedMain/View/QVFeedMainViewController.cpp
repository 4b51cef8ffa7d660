/*
 * Runs the feed screen between its table, the presenter behind output and the list manager in
 * dataDisplayManager. viewDidLoad prepares the table, the popup button and the scroll delegate and
 * then reports the view ready; from there list changes pass down to the manager, while taps, drags
 * and appearances go out through output. The popup's place follows showsNotificationPopup, which
 * viewDidLayoutSubviews reads, so showing and hiding change the flag first and then animate a
 * layout pass. Both output and dataDisplayManager may be null, and each use checks for that.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"

#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Categories/UIImage+RenderingMode.h"
#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"
#include "Classes/Presentation/Categories/UITableView+ListScreen.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheet.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheetAction.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"

#include <algorithm>

namespace {

// Showing and hiding share this spring, since both go through animatePopupLayout.
constexpr platform::AnimationSpring kFeedMainPopupSpring{0.75, 0.5};

} // namespace

QVFeedMainViewController::QVFeedMainViewController() {
    didBecomeActiveObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::UIApplicationDidBecomeActiveNotification, nullptr,
        [this](const platform::Notification&) {
            // The observer is registered before output can be set, so it is looked up when the
            // notification arrives and not when the closure is made.
            if (output) output->didTriggerRegisterForFeedNotificationsEvent();
        });
    auto item = tabBarItem();
    item->setTitle(QVLocalizedString("Home"));
    item->setImage(RenderingMode::originalImageNamed("iconTabHome"));
    item->setSelectedImage(RenderingMode::originalImageNamed("iconTabHomeActive"));
    // Two points in at the top and two out at the bottom move the icon down by 2 without changing
    // its height.
    item->setImageInsets({2, 0, -2, 0});
}

void QVFeedMainViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    auto root = view();
    // A table that is already set keeps its place in the view tree; only one made here is added to
    // the root view.
    if (!tableView) {
        tableView = std::make_shared<platform::TableView>(root->bounds());
        root->addSubview(tableView);
    }
    auto popup = QVButton::create();
    popup->setImage(platform::Image::imageNamed("iconArrowNotice"), platform::ControlState::Normal);
    popup->titleLabel()->setFont(platform::Font::systemFontOfSize(16));
    popup->addTarget(
        std::static_pointer_cast<QVFeedMainViewController>(sharedController()), "onPopupPressed:",
        [weak = std::weak_ptr(std::static_pointer_cast<QVFeedMainViewController>(
             sharedController()))](const std::shared_ptr<platform::Control>& sender) {
            auto self = weak.lock();
            if (!self) return;
            // One button serves both announcements. popupAction_ is read at the tap, so the
            // handler matches the title shown at that moment.
            if (self->popupAction_ == PopupAction::Notifications)
                self->onNotificationPopupPressed(sender);
            else
                self->onUpdateAvailablePopupPressed(sender);
        },
        platform::ControlEvents::TouchUpInside);
    notificationPopupButton = popup;
    // Added after the table made above, so the popup is drawn over it.
    root->addSubview(popup);

    auto self = std::static_pointer_cast<QVFeedMainViewController>(sharedController());
    // This has to come before the view is reported ready: the presenter may display sections in
    // answer, and the manager passes the delegate on during that display.
    if (dataDisplayManager) dataDisplayManager->tableViewManagerScrollDelegate = self;
    std::weak_ptr<QVFeedMainViewController> weak = self;
    ListScreen::addLoadingControls(*tableView, weak);
    // Last on purpose, because by now the table, the popup and the loading controls exist for
    // whatever the presenter asks for.
    if (output) output->didTriggerViewReadyEvent();
}

void QVFeedMainViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (auto tabs = tabBarController()) {
        if (auto navigation = tabs->navigationController())
            navigation->setNavigationBarHidden(false, false);
        // The navigation item is the tab bar controller's and not this screen's own, so its logo
        // and buttons are set again at each appearance. Outside a tab bar controller this part is
        // skipped, but the presenter still hears of the appearance.
        auto item = tabs->navigationItem();
        auto logo =
            std::make_shared<platform::ImageView>(platform::Image::imageNamed("imgTopLogoTxt"));
        logo->setContentMode(platform::ContentMode::Center);
        item->setTitleView(logo);
        item->setTitle(std::nullopt);
        item->setLeftBarButtonItem(nullptr);
        auto search = platform::BarButtonItem::createWithImage(
            platform::Image::imageNamed("iconNavSearch"), platform::BarButtonItemStyle::Plain,
            sharedController(),
            platform::BarButtonItem::actionOf(
                std::static_pointer_cast<QVFeedMainViewController>(sharedController()),
                &QVFeedMainViewController::searchButtonPressed));
        search->setAccessibilityIdentifier("Search");
        item->setRightBarButtonItem(search);
    }
    if (output) output->didTriggerViewWillAppearEvent();
}

void QVFeedMainViewController::viewDidAppearInitially() {
    if (output) output->didTriggerInitialViewDidAppearEvent();
}

// Also called directly by the popup methods, so it must be able to run at any time and as often as
// needed. It works out the frames afresh from the bounds, the table's top inset and
// showsNotificationPopup.
void QVFeedMainViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    const platform::Rect bounds = view()->bounds();
    // A table inside some other parent view keeps the frame it has there.
    if (tableView && tableView->superview() == view()) tableView->setFrame(bounds);
    if (!notificationPopupButton) return;
    auto& popup = *notificationPopupButton;
    // The popup may take the view's size less 16 points on each side, so at most 343 points in a
    // view 375 wide.
    Frame::sizeToFitSize(
        popup, {bounds.size.width - 2 * kPopupMargin, bounds.size.height - 2 * kPopupMargin});
    platform::Rect frame = popup.frame();
    // The height is raised before half is taken from it, otherwise a short title would be centred
    // by its old height.
    frame.size.height = std::max(frame.size.height, kPopupMinimumHeight);
    popup.setFrame(frame);
    const double half = popup.bounds().size.height / 2;
    const double top = tableView ? tableView->contentInset().top : 0;
    // With a top inset of 64 and a popup 32 high, half is 16: shown, the centre is at y 96 and the
    // popup spans 80 to 112; hidden, the centre is at -16 and its lower edge touches the view's
    // top.
    popup.setCenter(
        {bounds.size.width / 2, showsNotificationPopup ? top + half + kPopupMargin : -half});
}

void QVFeedMainViewController::scrollContentToTopAnimated(bool animated) {
    ListScreen::scrollToFirstRow(tableView, animated);
}

void QVFeedMainViewController::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    if (!output) return;
    // Direction 0 is reported as a swipe down and 1 as a swipe up; any other value sends nothing.
    switch (ScrollDirection::verticalScrollDirection(scrollView)) {
    case 0:
        output->didTriggerSwipeDownEvent();
        break;
    case 1:
        output->didTriggerSwipeUpEvent();
        break;
    default:
        break;
    }
}

void QVFeedMainViewController::didTriggerRetryButton() {
    if (output) output->retryButtonPressed();
}

QVFeedMainViewController::SectionItems QVFeedMainViewController::sectionItems() {
    return dataDisplayManager ? dataDisplayManager->sectionItems() : SectionItems();
}

void QVFeedMainViewController::reloadSectionItems() {
    if (tableView) tableView->reloadData();
}

void QVFeedMainViewController::displaySectionItems(const SectionItems& sectionItems) {
    if (dataDisplayManager && tableView)
        dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView);
    // Runs even when nothing could be displayed, so the refresh spinner does not stay on.
    endPullToRefreshAnimation();
}

void QVFeedMainViewController::addSectionItems(const SectionItems& sectionItems) {
    if (dataDisplayManager) dataDisplayManager->addSectionItems(sectionItems);
}

void QVFeedMainViewController::insertSectionItemAtIndex(const SectionItem& sectionItem, size_t) {
    if (dataDisplayManager) dataDisplayManager->insertSectionItemsAtIndexes({sectionItem}, {0});
}

void QVFeedMainViewController::reloadCellItem(const CellItem& cellItem) {
    if (dataDisplayManager) dataDisplayManager->reloadCellItem(cellItem);
}

void QVFeedMainViewController::hideActionsForCellItem(const CellItem& cellItem) {
    if (dataDisplayManager) dataDisplayManager->hideActionsForCellItem(cellItem);
}

void QVFeedMainViewController::insertCellItemsAtIndexesToSectionItem(
    const CellItems& cellItems, const platform::TableView::IndexSet& indexes,
    const SectionItem& sectionItem) {
    if (dataDisplayManager)
        dataDisplayManager->insertCellItemsAtIndexesToSectionItem(cellItems, indexes, sectionItem);
}

void QVFeedMainViewController::removeCellItemsFromSectionItem(const CellItems& cellItems,
                                                              const SectionItem& sectionItem) {
    if (dataDisplayManager)
        dataDisplayManager->removeCellItemsFromSectionItem(cellItems, sectionItem);
}

void QVFeedMainViewController::removeSectionItem(const SectionItem& sectionItem) {
    if (dataDisplayManager) dataDisplayManager->removeSectionItem(sectionItem);
}

void QVFeedMainViewController::reloadSectionItemAtIndexWithItem(int64_t index,
                                                                const SectionItem& sectionItem) {
    if (dataDisplayManager)
        dataDisplayManager->reloadSectionItemAtIndexWithSectionItem(index, sectionItem);
}

void QVFeedMainViewController::scrollToCellItemInSectionItemAtScrollPosition(
    const CellItem& cellItem, const SectionItem& sectionItem,
    platform::TableViewScrollPosition scrollPosition) {
    if (dataDisplayManager)
        dataDisplayManager->scrollToCellItemInSectionItemAtScrollPosition(cellItem, sectionItem,
                                                                          scrollPosition);
}

// Only moves the content down far enough to uncover the refresh control; triggerPullToRefresh is
// the call that starts a refresh.
void QVFeedMainViewController::showPullToRefresh() {
    if (!tableView) return;
    auto control = RefreshControls::pullToRefreshControl(*tableView);
    // Without a control the height is 0 and the table just goes to its top.
    const double height = control ? control->refreshControlHeight() : 0;
    auto table = tableView;
    platform::View::animate(kPullToRefreshAnimationDuration, [table, height] {
        // The top of the content lies at minus the top inset. With an inset of 64 and a control 60
        // high the offset becomes -124. The closure holds its own pointer to the table, so it does
        // not depend on this controller.
        table->setContentOffset({0, -(table->contentInset().top + height)});
    });
}

void QVFeedMainViewController::hidePullToRefresh() {
    if (!tableView) return;
    auto table = tableView;
    platform::View::animate(kPullToRefreshAnimationDuration, [table] {
        table->setContentOffset({0, -table->contentInset().top});
    });
}

void QVFeedMainViewController::triggerPullToRefresh() {
    QVBaseViewController::triggerPullToRefresh();
    // The trigger waits for a later turn of the main queue, by which time the controller or its
    // table may be gone; both are checked again there.
    platform::DispatchQueue::main()->async(
        [weak = std::weak_ptr(
             std::static_pointer_cast<QVFeedMainViewController>(sharedController()))] {
            auto self = weak.lock();
            if (self && self->tableView) RefreshControls::triggerPullToRefresh(*self->tableView);
        });
}

void QVFeedMainViewController::endPullToRefreshAnimation() {
    ListScreen::endPullToRefresh(tableView);
}

void QVFeedMainViewController::endInfiniteScrollAnimation() {
    ListScreen::endInfiniteScrolling(tableView);
}

void QVFeedMainViewController::disableInfiniteScrolling() {
    ListScreen::setInfiniteScrollingEnabled(tableView, false);
}

void QVFeedMainViewController::enableInfiniteScrolling() {
    ListScreen::setInfiniteScrollingEnabled(tableView, true);
}

// Empties the whole table, whatever kind of section it holds.
void QVFeedMainViewController::removeAllNews() {
    if (dataDisplayManager) dataDisplayManager->removeAllSectionItems();
}

void QVFeedMainViewController::showUpdateAvailablePopupWithText(const std::string& text) {
    showPopupWithTitle(text, PopupAction::UpdateAvailable);
}

void QVFeedMainViewController::showNotificationsPopup() {
    showPopupWithTitle(QVLocalizedString("New notice for you"), PopupAction::Notifications);
}

// A show while the popup is shown changes nothing, so its title and the event its tap sends
// always belong to the same announcement.
void QVFeedMainViewController::showPopupWithTitle(const std::string& title, PopupAction action) {
    // The button exists only after viewDidLoad, so a show before that is dropped and not kept for
    // later.
    if (showsNotificationPopup || !notificationPopupButton) return;
    notificationPopupButton->setTitle(title, platform::ControlState::Normal);
    popupAction_ = action;
    // The flag is still false here, so this pass sizes the popup for its new title and puts it
    // just above the view. Setting the flag first would place it at its final spot and leave
    // nothing to animate.
    view()->layoutIfNeeded();
    // Called by hand because layoutIfNeeded does nothing when no layout is pending.
    viewDidLayoutSubviews();
    showsNotificationPopup = true;
    animatePopupLayout();
}

void QVFeedMainViewController::hideNotificationsPopup() {
    // Clearing the flag also lets the next show through. The title and popupAction_ stay as they
    // are while the popup moves out.
    showsNotificationPopup = false;
    animatePopupLayout();
}

void QVFeedMainViewController::animatePopupLayout() {
    std::weak_ptr<QVFeedMainViewController> weak =
        std::static_pointer_cast<QVFeedMainViewController>(sharedController());
    platform::View::animate(kPopupAnimationDuration, 0, kFeedMainPopupSpring,
                            platform::AnimationOptions::None, [weak] {
                                // The frames set inside this block are what gets animated, so
                                // showsNotificationPopup must have its new value before the call.
                                if (auto self = weak.lock()) self->viewDidLayoutSubviews();
                            });
}

bool QVFeedMainViewController::isScrolledToTop() {
    // While the table is pulled down its offset lies below the top position, hence <= and not ==:
    // with an inset of 64, -64 and -80 count as the top and -10 does not. A missing table counts
    // as the top too.
    return !tableView || tableView->contentOffset().y <= -tableView->contentInset().top;
}

void QVFeedMainViewController::scrollToTop() {
    if (tableView) tableView->setContentOffsetAnimated({0, -tableView->contentInset().top}, true);
}

void QVFeedMainViewController::showShareDialogWithProviders(std::vector<std::any> activityItems) {
    // The base controller does the work; the qualified name keeps this override from calling
    // itself.
    QVBaseViewController::showShareDialogWithProviders(std::move(activityItems));
}

void QVFeedMainViewController::showYoutubeVideoPlayerWithURL(const platform::URL& url) {
    QVBaseViewController::showYoutubeVideoPlayerWithURL(url);
}

void QVFeedMainViewController::showMoreActions(
    const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) {
    QVActionSheet::showWithActions(actions);
}

void QVFeedMainViewController::searchButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    // Analytics and the presenter are independent: either may be missing and the other still gets
    // the tap.
    if (analyticsOutput) analyticsOutput->sendTapSearchIconAction();
    if (output) output->didTriggerSearchButton();
}

void QVFeedMainViewController::onNotificationPopupPressed(
    const std::shared_ptr<platform::Control>&) {
    // The tap does not hide the popup; it stays until hideNotificationsPopup is called.
    if (output) output->didTriggerNotificationsFetchEvent();
}

void QVFeedMainViewController::onUpdateAvailablePopupPressed(
    const std::shared_ptr<platform::Control>&) {
    if (output) output->didPressUpdateAvailablePopup();
}

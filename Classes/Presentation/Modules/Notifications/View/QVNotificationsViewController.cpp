#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewController.h"

#include "Classes/Presentation/Categories/UIImage+RenderingMode.h"
#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"
#include "Classes/Presentation/Categories/UITableView+ListScreen.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsDataDisplayManager.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableView.h"

QVNotificationsViewController::QVNotificationsViewController() {
    auto item = tabBarItem();
    item->setTitle(QVLocalizedString("Notifications"));
    item->setImageInsets({2, 0, -2, 0});
    setBadgeVisible(false);
}

void QVNotificationsViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    tableView = std::make_shared<platform::TableView>(view()->bounds());
    tableView->setBackgroundColor(platform::Color::clearColor());
    tableView->setTableFooterView(std::make_shared<platform::View>());
    tableView->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    view()->addSubview(tableView);
    auto self = std::static_pointer_cast<QVNotificationsViewController>(sharedController());
    if (dataDisplayManager) dataDisplayManager->tableViewManagerScrollDelegate = self;
    std::weak_ptr<QVNotificationsViewController> weak = self;
    ListScreen::addLoadingControls(*tableView, weak);
    placeholderImage = platform::Image::imageNamed("iconNotificationEmpty");
    placeholderTitle = QVLocalizedString("No notifications yet");
    if (output) output->didTriggerViewReadyEvent();
}

void QVNotificationsViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (auto tabs = tabBarController()) {
        auto item = tabs->navigationItem();
        item->setTitleView(nullptr);
        item->setTitle(QVLocalizedString("Notifications"));
        item->setLeftBarButtonItem(nullptr);
        item->setRightBarButtonItem(nullptr);
    }
    if (output) output->didTriggerViewWillAppearEvent();
}

void QVNotificationsViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    if (output) output->didTriggerViewWillDisappearEvent();
}

void QVNotificationsViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // The list runs under the bars, which inset it: its first row starts at the navigation bar
    // and its last ends at the tab bar.
    if (tableView) tableView->setFrame(view()->bounds());
}

void QVNotificationsViewController::scrollContentToTopAnimated(bool animated) {
    ListScreen::scrollToFirstRow(tableView, animated);
}

void QVNotificationsViewController::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    if (!output) return;
    if (ScrollDirection::verticalScrollDirection(scrollView) == 0)
        output->didTriggerSwipeDownEvent();
    else
        output->didTriggerSwipeUpEvent();
}

void QVNotificationsViewController::didTriggerRetryButton() {
    if (output) output->didTriggerRetryEvent();
}

void QVNotificationsViewController::triggerPullToRefresh() {
    QVBaseViewController::triggerPullToRefresh();
    if (tableView) RefreshControls::triggerPullToRefresh(*tableView);
}

void QVNotificationsViewController::endPullToRefreshAnimation() {
    ListScreen::endPullToRefresh(tableView);
}

void QVNotificationsViewController::endInfiniteScrollAnimation() {
    ListScreen::endInfiniteScrolling(tableView);
}

void QVNotificationsViewController::enableInfiniteScrolling(bool enabled) {
    ListScreen::setInfiniteScrollingEnabled(tableView, enabled);
}

// The unread mark is a variant of the tab's images, drawn in its own colours.
void QVNotificationsViewController::setBadgeVisible(bool visible) {
    badgeVisible_ = visible;
    auto item = tabBarItem();
    item->setImage(RenderingMode::originalImageNamed(visible ? "iconTabNotificationsBadge"
                                                             : "iconTabNotifications"));
    item->setSelectedImage(RenderingMode::originalImageNamed(
        visible ? "iconTabNotificationsActiveBadge" : "iconTabNotificationsActive"));
}

void QVNotificationsViewController::reloadTableView() {
    if (tableView) tableView->reloadData();
}

bool QVNotificationsViewController::hasObjects() {
    return dataDisplayManager && dataDisplayManager->hasObjects();
}

void QVNotificationsViewController::displayObjects(const Notifications& objects) {
    if (!dataDisplayManager || !tableView) return;
    dataDisplayManager->displayObjectsInTableView(objects, tableView);
    tableView->layoutIfNeeded();
}

void QVNotificationsViewController::prependObjects(const Notifications& objects) {
    if (dataDisplayManager) dataDisplayManager->prependObjects(objects);
}

void QVNotificationsViewController::appendObjects(const Notifications& objects) {
    if (dataDisplayManager) dataDisplayManager->appendObjects(objects);
}

void QVNotificationsViewController::scrollToObjectAtScrollPosition(
    const std::shared_ptr<QVBaseObject>& object, platform::TableViewScrollPosition position) {
    if (dataDisplayManager) dataDisplayManager->scrollToObjectAtScrollPosition(object, position);
}

// Behind the clear table, so a pull still refreshes an empty list.
void QVNotificationsViewController::showPlaceholder() {
    QVBaseViewController::showPlaceholder();
    if (emptyPlaceholderView() && tableView)
        view()->insertSubviewBelowSubview(emptyPlaceholderView(), tableView);
}

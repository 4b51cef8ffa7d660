/*
 * Builds the table and stands between it and the presenter: lifecycle and retry events go to the
 * output, section calls go to the data display manager, and refresh and scrolling calls go to the
 * shared list controls. The table and its controls must exist before view ready is reported,
 * because the presenter responds within that call by filling the list and starting a refresh.
 * Without a display manager, section calls do nothing and reading the sections gives an empty
 * list.
 */
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewController.h"

#include "Classes/Presentation/Categories/UITableView+ListScreen.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"

void QVSearchDetailsViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    tableView = std::make_shared<platform::TableView>(view()->bounds());
    tableView->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView->setBackgroundColor(platform::Color::clearColor());
    tableView->setTableFooterView(std::make_shared<platform::View>());
    view()->addSubview(tableView);
    // The controls sit on the table this controller owns, so they get a weak reference that does
    // not keep the screen alive.
    std::weak_ptr<QVSearchDetailsViewController> weak =
        std::static_pointer_cast<QVSearchDetailsViewController>(sharedController());
    ListScreen::addLoadingControls(*tableView, weak);
    // Last, since the presenter's answer already uses the table and the loading controls.
    if (output) output->didTriggerViewReadyEvent();
}

void QVSearchDetailsViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // Asked for on each appearance, so the bar is there even if another screen has hidden it
    // meanwhile.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
    if (output) output->didTriggerViewWillAppearEvent();
}

void QVSearchDetailsViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // A layout pass that comes before the table is made has nothing to place.
    if (!tableView) return;
    tableView->setFrame(view()->bounds());
    // The table fills the whole view and the insets keep its ends clear of the bars: with guides
    // of 64 and 49, the content starts 64 below the top and can scroll to 49 above the bottom. The
    // left and right insets stay as they were.
    auto insets = tableView->contentInset();
    insets.top = topLayoutGuide().length;
    insets.bottom = bottomLayoutGuide().length;
    tableView->setContentInset(insets);
    tableView->setScrollIndicatorInsets(insets);
}

void QVSearchDetailsViewController::didTriggerRetryButton() {
    if (output) output->didTriggerRetryEvent();
}

void QVSearchDetailsViewController::displaySectionItems(const SectionItems& sectionItems) {
    // The table is needed too, as the manager binds to it on the first display.
    if (dataDisplayManager && tableView)
        dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView);
}

void QVSearchDetailsViewController::addSectionItems(const SectionItems& sectionItems) {
    if (dataDisplayManager) dataDisplayManager->addSectionItems(sectionItems);
}

QVSearchDetailsViewController::SectionItems QVSearchDetailsViewController::sectionItems() {
    return dataDisplayManager ? dataDisplayManager->sectionItems() : SectionItems{};
}

void QVSearchDetailsViewController::scrollToCellItemInSectionItemAtScrollPosition(
    const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem,
    const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
    platform::TableViewScrollPosition position) {
    if (dataDisplayManager)
        dataDisplayManager->scrollToCellItemInSectionItemAtScrollPosition(cellItem, sectionItem,
                                                                          position);
}

// The table starts its refresh on the next turn, once the view-ready work is done.
void QVSearchDetailsViewController::triggerPullToRefresh() {
    QVBaseViewController::triggerPullToRefresh();
    // The queued block holds the table weakly, so if the screen closes before the next turn, no
    // refresh starts.
    std::weak_ptr<platform::TableView> table = tableView;
    platform::DispatchQueue::main()->async([table] {
        if (auto list = table.lock()) RefreshControls::triggerPullToRefresh(*list);
    });
}

void QVSearchDetailsViewController::endPullToRefreshAnimation() {
    ListScreen::endPullToRefresh(tableView);
}

void QVSearchDetailsViewController::endInfiniteScrollAnimation() {
    ListScreen::endInfiniteScrolling(tableView);
}

void QVSearchDetailsViewController::enableInfiniteScrolling(bool enabled) {
    ListScreen::setInfiniteScrollingEnabled(tableView, enabled);
}

// Fulfils the view input's setTitle by handing the text to the base controller.
void QVSearchDetailsViewController::setTitle(const std::string& title) {
    QVBaseViewController::setTitle(title);
}

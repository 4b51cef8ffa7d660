/*
 * Stops or enables a table's loading controls and scrolls the table to its top. The controls are
 * looked up on the table at each call rather than kept here; when the lookup finds none, the call
 * does nothing.
 */
#include "Classes/Presentation/Categories/UITableView+ListScreen.h"

namespace ListScreen {

void endPullToRefresh(const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableView) return;
    if (auto control = RefreshControls::pullToRefreshControl(*tableView)) control->endLoading();
}

void endInfiniteScrolling(const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableView) return;
    if (auto control = RefreshControls::infiniteScrollingRefreshControl(*tableView))
        control->endLoading();
}

void setInfiniteScrollingEnabled(const std::shared_ptr<platform::TableView>& tableView,
                                 bool enabled) {
    if (!tableView) return;
    if (auto control = RefreshControls::infiniteScrollingRefreshControl(*tableView))
        control->setEnabled(enabled);
}

void scrollToFirstRow(const std::shared_ptr<platform::TableView>& tableView, bool animated) {
    // The order matters: section 0 is asked for its row count once a section is known to exist,
    // and the scroll needs a row to aim at.
    if (!tableView || tableView->numberOfSections() == 0 ||
        tableView->numberOfRowsInSection(0) == 0)
        return;
    tableView->scrollToRowAtIndexPathAtScrollPositionAnimated(
        platform::IndexPath::indexPathForRowInSection(0, 0), platform::TableViewScrollPosition::Top,
        animated);
}

} // namespace ListScreen

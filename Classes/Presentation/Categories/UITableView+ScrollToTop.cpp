/*
 * Scrolls a table to its first row after checking, in this order, that there is a table, a section
 * and a row in section 0.
 */
#include "Classes/Presentation/Categories/UITableView+ScrollToTop.h"

#include "Platform/UI/TableView.h"

namespace ScrollToTop {

void scrollToFirstRow(const std::shared_ptr<platform::TableView>& tableView, bool animated) {
    // An empty first section stops the scroll even when later sections have rows.
    if (!tableView || tableView->numberOfSections() == 0 ||
        tableView->numberOfRowsInSection(0) == 0)
        return;
    tableView->scrollToRowAtIndexPathAtScrollPositionAnimated(
        platform::IndexPath::indexPathForRowInSection(0, 0), platform::TableViewScrollPosition::Top,
        animated);
}

} // namespace ScrollToTop

/*
 * Supplies the table with the row that opens the full article: registration and dequeuing share
 * one identifier, and the height comes from laying out a separate cell at the table's width.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentShowMoreTableViewCellItem.h"

#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentShowMoreTableViewCell.h"
#include "Platform/UI/TableView.h"

namespace {

constexpr const char* kShowMoreReuseIdentifier = "QVFeedNewsContentShowMoreTableViewCellItem";

} // namespace

double
QVFeedNewsContentShowMoreTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    // One measuring cell serves every call; it needs no configuring, as its content is fixed by
    // its constructor.
    static const auto sizing = std::make_shared<QVFeedNewsContentShowMoreTableViewCell>();
    sizing->setFrame({0, 0, tableView.bounds().size.width, tableView.bounds().size.height});
    // Forces a layout pass even when the frame is the same as in the previous call.
    sizing->setNeedsLayout();
    sizing->layoutIfNeeded();
    return sizing->cellHeight() + 1;
}

std::shared_ptr<platform::TableViewCell>
QVFeedNewsContentShowMoreTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kShowMoreReuseIdentifier);
}

void QVFeedNewsContentShowMoreTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedNewsContentShowMoreTableViewCell>(
        kShowMoreReuseIdentifier);
}

/*
 * Answers a table's title and height questions for one section from two optional titles, so both
 * answers agree as long as the title is not changed between the questions.
 */
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

namespace {

// The platform's height of a plain section title.
constexpr double kTitleHeight = 22;

} // namespace

KVBTableViewSectionItem::KVBTableViewSectionItem(CellItems cellItems) {
    // During construction a virtual call runs this class's setCellItems, even when a derived class
    // overrides it.
    setCellItems(std::move(cellItems));
}

std::optional<std::string>
KVBTableViewSectionItem::titleForHeaderInTableView(platform::TableView&) {
    return headerTitle;
}

double KVBTableViewSectionItem::heightForHeaderInTableView(platform::TableView&) {
    return headerTitle ? kTitleHeight : 0;
}

std::optional<std::string>
KVBTableViewSectionItem::titleForFooterInTableView(platform::TableView&) {
    return footerTitle;
}

double KVBTableViewSectionItem::heightForFooterInTableView(platform::TableView&) {
    return footerTitle ? kTitleHeight : 0;
}

/*
 * Gives the table an empty cell of the height and colour held by the item. Configuring only turns
 * off the selection highlight; the colour is applied later, just before the cell is displayed.
 */
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVFeedSpacerTableViewCell.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

// Not const, because the first read of an unset colour stores the white default.
platform::Color QVFeedSpacerTableViewCellItem::color() {
    if (!color_) color_ = platform::Color::whiteColor();
    return *color_;
}

double QVFeedSpacerTableViewCellItem::heightForTableView(platform::TableView&) {
    return height;
}

std::shared_ptr<platform::TableViewCell>
QVFeedSpacerTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellReuseIdentifier);
}

void QVFeedSpacerTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedSpacerTableViewCell>(kCellReuseIdentifier);
}

void QVFeedSpacerTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
}

void QVFeedSpacerTableViewCellItem::willDisplayCellForTableViewAtIndexPath(
    const std::shared_ptr<platform::TableViewCell>& cell, platform::TableView&,
    const platform::IndexPath&) {
    // All spacers share one pool of cells, so a cell may arrive in another spacer's colour and is
    // repainted at each display. The content view lies over the cell's own background, so both get
    // the same fill.
    const platform::Color fill = color();
    cell->setBackgroundColor(fill);
    cell->contentView()->setBackgroundColor(fill);
}

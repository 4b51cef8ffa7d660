#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItemProtocol.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

#include <memory>

// A preferences row's height, laid out on one `Cell` per type the size of the whole table, made
// on the first measurement and kept for the life of the process.
template <class Cell>
double preferencesRowHeight(KVBTableViewCellItemProtocol& item, platform::TableView& tableView) {
    static const auto cell = std::make_shared<Cell>();
    item.configureCell(std::static_pointer_cast<platform::TableViewCell>(cell->sharedView()));
    cell->setBounds({0, 0, tableView.bounds().size.width, tableView.bounds().size.height});
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    return cell->cellHeight() + 1;
}

#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItemProtocol.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

#include <memory>

// The height of `item`'s row laid out at the table's width, measured on one `Cell` per type made
// on the first measurement and kept for the life of the process.
template <class Cell>
double measuredCellHeight(KVBTableViewCellItemProtocol& item, platform::TableView& tableView) {
    static const auto cell = std::make_shared<Cell>();
    item.configureCell(std::static_pointer_cast<platform::TableViewCell>(cell->sharedView()));
    cell->setBounds({0, 0, tableView.bounds().size.width, cell->bounds().size.height});
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    return cell->cellHeight() + 1;
}

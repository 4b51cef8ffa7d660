/*
 * Gives the rows of one type a tap handler that reports to a manager's output. Both types are
 * template parameters: a Row needs an itemDidSelectBlock and an object, a Manager a weak output
 * that accepts that object.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/TableView.h"

#include <memory>
#include <vector>

// The search term lists' taps (autocomplete, last searches): a tapped row is deselected and its
// term goes to the section's output.
class QVSearchTermRowTaps final {
public:
    template <class Row, class Manager>
    static void
    wire(const std::shared_ptr<Manager>& manager,
         const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) {
        for (const auto& section : sectionItems) {
            for (const auto& cellItem : section->cellItems()) {
                auto row = std::dynamic_pointer_cast<Row>(cellItem);
                // Rows of other types keep the handler they have.
                if (!row) continue;
                // The block is stored in the row itself, so a strong pointer would make the row
                // keep itself alive for ever. The manager is captured strongly and lives at least
                // as long as the block.
                std::weak_ptr<Row> weakRow = row;
                row->itemDidSelectBlock = [weakRow, manager](platform::TableView& tableView,
                                                             const platform::IndexPath& indexPath) {
                    tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                    auto tapped = weakRow.lock();
                    auto out = manager->output.lock();
                    if (tapped && out) out->viewDidSelectCellWithObject(tapped->object);
                };
            }
        }
    }
};

/*
 * Connects the play button of a video news row. configureCell lets the news row fill the cell
 * first, then points the button at this item, whose playButtonPressed runs the block that the
 * factory supplied.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksNewsVideoTableViewCellItem.h"

#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksNewsVideoTableViewCell.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/TableView.h"

void QVBookmarksNewsVideoTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVBookmarksNewsVideoTableViewCell>(
        cellReuseIdentifier());
}

void QVBookmarksNewsVideoTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVBookmarksNewsSimpleTableViewCellItem::configureCell(cell);
    auto videoCell = std::dynamic_pointer_cast<QVBookmarksNewsVideoTableViewCell>(cell);
    if (!videoCell) return;
    // Targets stay on the button when a cell is reused; without this a press would also reach rows
    // the cell showed earlier.
    videoCell->playButton->removeTarget(nullptr, "", platform::ControlEvents::AllEvents);
    // shared_from_this needs the item to be owned by a shared_ptr, as the factory's make_shared
    // ensures.
    std::weak_ptr<QVBookmarksNewsVideoTableViewCellItem> weak =
        std::static_pointer_cast<QVBookmarksNewsVideoTableViewCellItem>(shared_from_this());
    videoCell->playButton->addTarget(weak.lock(), "playButtonPressed:",
                                     &QVBookmarksNewsVideoTableViewCellItem::playButtonPressed,
                                     platform::ControlEvents::TouchUpInside);
}

void QVBookmarksNewsVideoTableViewCellItem::playButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    // With no block set, a press does nothing.
    if (playButtonPressedBlock) playButtonPressedBlock();
}

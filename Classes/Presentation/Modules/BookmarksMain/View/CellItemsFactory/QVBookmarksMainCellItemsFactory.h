#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItemActionTarget.h"

#include <memory>
#include <vector>

class QVActionableTableViewCellItem;
class QVBookmarksMainViewOutput;
class QVFeedObject;
namespace platform {
class TableView;
}

// One bookmark row per item of a kind the tab shows, wired to send its tap, its six swipe
// actions and its play button to the presenter; the factory is the target of every row's actions.
// Main thread only.
class QVBookmarksMainCellItemsFactory
    : public QVActionableTableViewCellItemActionTarget,
      public std::enable_shared_from_this<QVBookmarksMainCellItemsFactory> {
public:
    using CellItem = std::shared_ptr<QVActionableTableViewCellItem>;
    using Object = std::shared_ptr<QVFeedObject>;

    std::weak_ptr<QVBookmarksMainViewOutput> output;
    std::weak_ptr<platform::TableView> tableView;

    // Items of other kinds (the syndicate banner, unknown words) get no row.
    std::vector<CellItem> cellItemsFromObjects(const std::vector<Object>& objects);
    void addActionsToCellItem(const CellItem& cellItem);

    // Sends the swipe actions to the presenter with the row's object; a bookmark row is not
    // dragged for reports.
    void actionableTableViewCellItemDidTriggerAction(
        QVActionableTableViewCellItem& row, QVActionableTableViewCellItemAction action) override;
};

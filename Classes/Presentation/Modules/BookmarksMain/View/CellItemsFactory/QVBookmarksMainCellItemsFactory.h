#pragma once

#include <memory>
#include <vector>

class QVActionableTableViewCellItem;
class QVBookmarksMainViewOutput;
class QVFeedObject;
namespace platform {
class TableView;
}

// One bookmark row per item of a kind the tab shows, wired to send its tap, its six swipe
// actions and its play button to the presenter. Main thread only.
class QVBookmarksMainCellItemsFactory
    : public std::enable_shared_from_this<QVBookmarksMainCellItemsFactory> {
public:
    using CellItem = std::shared_ptr<QVActionableTableViewCellItem>;
    using Object = std::shared_ptr<QVFeedObject>;

    std::weak_ptr<QVBookmarksMainViewOutput> output;
    std::weak_ptr<platform::TableView> tableView;

    // Items of other kinds (the syndicate banner, unknown words) get no row.
    std::vector<CellItem> cellItemsFromObjects(const std::vector<Object>& objects);
    void addActionsToCellItemWithFeedObject(const CellItem& cellItem, const Object& object);
};

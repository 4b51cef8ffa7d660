#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVFirmContentViewOutput;
namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

// Hands the firm page's sections to its table and wires the page's own rows; the section
// modules' rows keep their own wiring. Main thread only.
class QVFirmContentDataDisplayManager final
    : public std::enable_shared_from_this<QVFirmContentDataDisplayManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;
    using CellItem = std::shared_ptr<KVBTableViewCellItemProtocol>;

    std::weak_ptr<QVFirmContentViewOutput> output;
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);
    SectionItems sectionItems() const;
    // Only a visible row's cell is drawn again, in place.
    void reloadCellItem(const CellItem& cellItem);
    void hideActionsForCellItem(const CellItem& cellItem);
    void
    removeCellItemFromSectionItem(const CellItem& cellItem,
                                  const std::shared_ptr<KVBTableViewSectionItemProtocol>& section);
    void removeSectionItem(const std::shared_ptr<KVBTableViewSectionItemProtocol>& section);
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);

private:
    std::shared_ptr<platform::TableViewCell> visibleCellForItem(const CellItem& cellItem) const;

    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};

#pragma once

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewScrollPosition.h"

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVFeedMainViewOutput;
namespace platform {
class ScrollViewDelegate;
}

// The feed table's list, kept by the kit's table manager from the first display on; changes
// before that do nothing. Main thread only.
class QVFeedMainDataDisplayManager {
public:
    using SectionItem = std::shared_ptr<KVBTableViewSectionItemProtocol>;
    using SectionItems = std::vector<SectionItem>;
    using CellItem = std::shared_ptr<KVBTableViewCellItemProtocol>;
    using CellItems = std::vector<CellItem>;

    std::shared_ptr<KVBTableViewManager> tableViewManager;
    std::weak_ptr<platform::ScrollViewDelegate> tableViewManagerScrollDelegate;
    std::shared_ptr<QVFeedMainViewOutput> output;

    SectionItems sectionItems() const;
    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);
    void addSectionItems(const SectionItems& sectionItems);
    void insertSectionItemsAtIndexes(const SectionItems& sectionItems,
                                     const platform::TableView::IndexSet& indexes);
    void insertCellItemsAtIndexesToSectionItem(const CellItems& cellItems,
                                               const platform::TableView::IndexSet& indexes,
                                               const SectionItem& sectionItem);
    void removeCellItemsFromSectionItem(const CellItems& cellItems, const SectionItem& sectionItem);
    void removeSectionItem(const SectionItem& sectionItem);
    void reloadSectionItemAtIndexWithSectionItem(int64_t index, const SectionItem& sectionItem);
    void
    scrollToCellItemInSectionItemAtScrollPosition(const CellItem& cellItem,
                                                  const SectionItem& sectionItem,
                                                  platform::TableViewScrollPosition scrollPosition);
    void removeAllSectionItems();
    // Redraws the visible cells of the item in place.
    void reloadCellItem(const CellItem& cellItem);
    // Closes the swipe buttons of the item's visible cells.
    void hideActionsForCellItem(const CellItem& cellItem);

private:
    // Every visible cell showing the item, in list order.
    std::vector<std::shared_ptr<platform::TableViewCell>>
    visibleCellsOfItem(const CellItem& cellItem);
};

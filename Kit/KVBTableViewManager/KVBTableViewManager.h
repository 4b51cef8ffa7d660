#pragma once

#include "Kit/KVBExtensions/KVBScrollDelegateForwarding.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItemProtocol.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"

#include <memory>
#include <vector>

// The data source and delegate behind a screen's table: section s of the table is section item s,
// row r its cell item r, and every question is answered by asking that item at the moment it is
// asked. The screen changes the list only through the manager: all at once (a reload), or by
// inserting, removing and replacing sections or rows in one table update, with the given row
// animation. Scroll callbacks go on to the scroll delegate. Lists are never edited in place: each
// change builds a new list and assigns it. While the table is gone the lists still change and the
// table side is skipped. Main thread only.
class KVBTableViewManager : public platform::TableViewDataSource,
                            public platform::TableViewDelegate,
                            public KVBScrollDelegateForwarding,
                            public std::enable_shared_from_this<KVBTableViewManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;
    using CellItems = KVBTableViewSectionItemProtocol::CellItems;
    using IndexSet = platform::TableView::IndexSet;
    using RowAnimation = platform::TableViewRowAnimation;

    // Holds the table weakly and becomes its delegate, then its data source.
    static std::shared_ptr<KVBTableViewManager>
    createWithTableView(const std::shared_ptr<platform::TableView>& tableView);
    // For make_shared only.
    explicit KVBTableViewManager(const std::shared_ptr<platform::TableView>& tableView);
    // Clears the table's data source and delegate when the table still exists.
    ~KVBTableViewManager() override;

    std::shared_ptr<platform::TableView> tableView() const { return tableView_.lock(); }

    const SectionItems& sectionItems() const { return sectionItems_; }
    // Registers every section's cells and reloads the table, without animation.
    void setSectionItems(SectionItems sectionItems);

    // Indexes name places in the new list, taken in ascending order with the items in order.
    void insertSectionItemsAtIndexesWithRowAnimation(SectionItems sectionItems,
                                                     const IndexSet& indexes,
                                                     RowAnimation rowAnimation);
    void removeSectionItemsWithRowAnimation(const SectionItems& sectionItems,
                                            RowAnimation rowAnimation);
    // The new items replace those at the indexes, in ascending order.
    void replaceSectionItemsAtIndexesWithSectionItemsRowAnimation(const IndexSet& indexes,
                                                                  SectionItems sectionItems,
                                                                  RowAnimation rowAnimation);
    void insertCellItemsToSectionItemAtIndexesWithRowAnimation(
        CellItems cellItems, const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
        const IndexSet& indexes, RowAnimation rowAnimation);
    // The deleted rows are reported in the order the items are given. The completion runs once
    // the removal's animation has ended (at once, on the next main-queue turn, when the table is
    // gone).
    void removeCellItemsFromSectionItemWithRowAnimation(
        const CellItems& cellItems,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
        RowAnimation rowAnimation, std::function<void()> completion = {});
    void replaceCellItemsAtIndexesWithCellItemsInSectionItemWithRowAnimation(
        const IndexSet& indexes, CellItems cellItems,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
        RowAnimation rowAnimation);

    // The row's rectangle in the table's coordinates; zero when the items are not managed
    // together or the table is gone.
    platform::Rect frameForCellItemInSectionItem(
        const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem);
    void scrollToCellItemInSectionItemAtScrollPositionAnimated(
        const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
        platform::TableViewScrollPosition scrollPosition, bool animated);
    // To the first row of the first section; nothing when that section has no rows.
    void scrollToTopAnimated(bool animated);

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t tableViewNumberOfRowsInSection(platform::TableView& tableView,
                                           int64_t section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                   const platform::IndexPath& indexPath) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(platform::TableView& tableView,
                                                                int64_t section) override;
    std::optional<std::string> tableViewTitleForFooterInSection(platform::TableView& tableView,
                                                                int64_t section) override;
    bool implementsCommitEditingStyle() const override { return true; }
    bool tableViewCanEditRowAtIndexPath(platform::TableView& tableView,
                                        const platform::IndexPath& indexPath) override;
    // Only the delete style: the row goes (automatic animation), then its item hears it.
    void
    tableViewCommitEditingStyleForRowAtIndexPath(platform::TableView& tableView,
                                                 platform::TableViewCellEditingStyle style,
                                                 const platform::IndexPath& indexPath) override;

    std::optional<double>
    tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                     const platform::IndexPath& indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int64_t section) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int64_t section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int64_t section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int64_t section) override;
    void
    tableViewWillDisplayCellForRowAtIndexPath(platform::TableView& tableView,
                                              const std::shared_ptr<platform::TableViewCell>& cell,
                                              const platform::IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          const platform::IndexPath& indexPath) override;
    void tableViewDidDeselectRowAtIndexPath(platform::TableView& tableView,
                                            const platform::IndexPath& indexPath) override;

private:
    void registerSectionItem(const KVBTableViewSectionItemProtocol& sectionItem);
    void registerCellItem(KVBTableViewCellItemProtocol& cellItem);
    // Each must be there: a null item is a programming error.
    void registerSectionItems(const SectionItems& sectionItems);
    void registerCellItems(const CellItems& cellItems);
    std::optional<int64_t>
    indexOfSectionItem(const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) const;
    int64_t
    managedSectionIndex(const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) const;
    KVBTableViewSectionItemProtocol& sectionAt(int64_t section) const;
    KVBTableViewCellItemProtocol& cellAt(const platform::IndexPath& indexPath) const;
    // Runs `change` of the lists, and `tableChange` inside one table update when the table lives.
    void update(const std::function<void()>& change,
                const std::function<void(platform::TableView&)>& tableChange,
                std::function<void()> completion = {});

    std::weak_ptr<platform::TableView> tableView_;
    SectionItems sectionItems_;
};

/*
 * Answers a collection view's questions from sectionItems_ and edits that list and the cell lists
 * inside it. A query goes from its index path through sectionAt or cellAt to the item, which
 * supplies the answer. An edit registers the new items before the collection is told of them,
 * since it may then ask for their cells at once. Edits that keep the number of sections swap the
 * list inside batch, and those that add or remove sections go through reloadWithSectionItems. The
 * collection view is held weakly, so it is locked for each use and may turn out to be gone.
 */
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewReusableViewItemProtocol.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Kit/KVBExtensions/KVBIndexSetEditing.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/CollectionElementKind.h"

#include <algorithm>

namespace {

// Posts the result to the main queue, so a caller on the main thread finishes its current work
// before the completion runs. An empty completion is dropped here, because calling an empty
// std::function would throw.
void finishLater(KVBCollectionViewManager::Completion completion, bool finished) {
    if (!completion) return;
    platform::DispatchQueue::main()->async(
        [completion = std::move(completion), finished] { completion(finished); });
}

} // namespace

// The manager has to be owned by a shared_ptr before it is handed out as delegate and data source,
// which a constructor could not do for itself. With a null collection view nothing is attached,
// and the manager behaves as it does once the view is gone.
std::shared_ptr<KVBCollectionViewManager> KVBCollectionViewManager::createWithCollectionView(
    const std::shared_ptr<platform::CollectionView>& collectionView) {
    auto manager = std::make_shared<KVBCollectionViewManager>(collectionView);
    if (collectionView) {
        collectionView->setDelegate(manager);
        collectionView->setDataSource(manager);
    }
    return manager;
}

KVBCollectionViewManager::KVBCollectionViewManager(
    const std::shared_ptr<platform::CollectionView>& collectionView)
    : collectionView_(collectionView) {}

void KVBCollectionViewManager::registerSectionItem(
    const KVBCollectionViewSectionItemProtocol& sectionItem) {
    registerCellItems(sectionItem.cellItems());
    auto collectionView = collectionView_.lock();
    // Without a collection view there is nothing to register with. The section still enters the
    // list, but its registration is not remembered for later.
    if (!collectionView) return;
    for (const auto& [kind, item] : sectionItem.reusableViewItems())
        item->registerReusableViewForCollectionViewKind(*collectionView, kind);
}

void KVBCollectionViewManager::registerCellItem(KVBCollectionViewCellItemProtocol& cellItem) {
    if (auto collectionView = collectionView_.lock())
        cellItem.registerCellForCollectionView(*collectionView);
}

void KVBCollectionViewManager::registerSectionItems(const SectionItems& sectionItems) {
    for (const auto& sectionItem : sectionItems) {
        QV_ASSERT(sectionItem != nullptr,
                  "Section items should conform to CollectionViewSectionItemProtocol");
        registerSectionItem(*sectionItem);
    }
}

// Goes item by item with no check for repeats: 100 items of one class make 100 register calls, so
// an item's registration must tolerate being repeated for the same cell.
void KVBCollectionViewManager::registerCellItems(const CellItems& cellItems) {
    for (const auto& cellItem : cellItems) {
        QV_ASSERT(cellItem != nullptr,
                  "Cell items should conform to KVBCollectionViewCellItemProtocol");
        registerCellItem(*cellItem);
    }
}

void KVBCollectionViewManager::setSectionItems(SectionItems sectionItems) {
    QV_ASSERT_MAIN_THREAD();
    // The order matters. reloadData makes the collection ask again for counts and cells, and those
    // answers come from sectionItems_ and need registered cells, so both must be in place first.
    sectionItems_ = std::move(sectionItems);
    registerSectionItems(sectionItems_);
    if (auto collectionView = collectionView_.lock()) collectionView->reloadData();
}

void KVBCollectionViewManager::setSectionItemsCompletion(SectionItems sectionItems,
                                                         Completion completion) {
    if (!completion) {
        setSectionItems(std::move(sectionItems));
        return;
    }
    // The batch below can reload existing sections but cannot add or remove them. Going from 2
    // sections to 3 therefore takes the full reload, while 2 to 2 goes on to the batch even if the
    // item counts inside the sections differ.
    if (sectionItems.size() != sectionItems_.size()) {
        reloadWithSectionItems(std::move(sectionItems), std::move(completion));
        return;
    }
    // Covers the whole range of sections: for 3 sections the set is 0, 1 and 2. When old and new
    // lists are both empty, the set is empty too.
    IndexSet all;
    for (int64_t section = 0; section < static_cast<int64_t>(sectionItems.size()); ++section)
        all.insert(section);
    registerSectionItems(sectionItems);
    // The first lambda moves from sectionItems, so registration and the index set, which read that
    // list, have to come before this call.
    batch([&] { sectionItems_ = std::move(sectionItems); },
          [&](platform::CollectionView& collectionView) { collectionView.reloadSections(all); },
          std::move(completion));
}

void KVBCollectionViewManager::reloadWithSectionItems(SectionItems sectionItems,
                                                      Completion completion) {
    // Decides what the completion hears: true if there was a collection view to reload, false if
    // only the list changed. No batch runs here, so the result has to be posted by finishLater.
    const bool live = collectionView_.lock() != nullptr;
    setSectionItems(std::move(sectionItems));
    finishLater(std::move(completion), live);
}

// Common path for edits that keep the number of sections. The callers prepare the new list and the
// index paths beforehand, so change has just a swap to do and announce just one call to make.
void KVBCollectionViewManager::batch(const std::function<void()>& change,
                                     const std::function<void(platform::CollectionView&)>& announce,
                                     Completion completion) {
    auto collectionView = collectionView_.lock();
    // With no view to inform, the model still changes, at once, and announce is skipped.
    if (!collectionView) {
        change();
        finishLater(std::move(completion), false);
        return;
    }
    // Keeps the manager alive until this method returns, even if something run during the update
    // drops the last outside reference. It requires that a shared_ptr already owns the manager;
    // otherwise shared_from_this throws.
    auto self = shared_from_this();
    // The block captures locals by reference, here and in the callers' lambdas, so it relies on
    // being run before performBatchUpdates returns.
    collectionView->performBatchUpdates(
        [&] {
            // The swap belongs inside the block and ahead of the announcement. Done before
            // performBatchUpdates, it would let the collection read the new counts before the
            // update had begun; done after announce, the paths would be reported while the old
            // list still answered.
            change();
            announce(*collectionView);
        },
        std::move(completion));
}

void KVBCollectionViewManager::insertCellItemsToSectionItemAtIndexesCompletion(
    CellItems cellItems, const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
    const IndexSet& indexes, Completion completion) {
    QV_ASSERT_MAIN_THREAD();
    // The section is looked up before its list is read, so a section that this manager does not
    // hold meets the assertion first.
    const int64_t section = managedSectionIndex(sectionItem);
    // The first index may equal the count, which appends: in a section of 3 items, 3 passes and 4
    // does not. An empty index set is refused as well.
    QV_ASSERT(!indexes.empty() && *indexes.begin() >= 0 &&
                  *indexes.begin() <= static_cast<int64_t>(sectionItem->cellItems().size()),
              "It's impossible to insert item at index that is larger than count of cell items in "
              "this section");
    registerCellItems(cellItems);
    auto updated = KVBIndexSetEditing::inserting(sectionItem->cellItems(), cellItems, indexes);
    std::vector<platform::IndexPath> indexPaths;
    // The same indexes drive the list edit and the index paths, which keeps the model and the
    // announcement in step. With section 1 and indexes 0 and 2, the paths are item 0 and item 2 of
    // section 1.
    for (int64_t item : indexes)
        indexPaths.push_back(platform::IndexPath::indexPathForItemInSection(item, section));
    batch([&] { sectionItem->setCellItems(std::move(updated)); },
          [&](platform::CollectionView& view) { view.insertItemsAtIndexPaths(indexPaths); },
          std::move(completion));
}

void KVBCollectionViewManager::removeCellItemsFromSectionItemCompletion(
    const CellItems& cellItems,
    const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
    Completion completion) {
    QV_ASSERT_MAIN_THREAD();
    const int64_t section = managedSectionIndex(sectionItem);
    // A reference to the section's live list, not a copy. It is last read when the updated list is
    // built, before setCellItems replaces its contents. The cellItems argument is also read before
    // that point, so a caller can pass the section's own list to empty it.
    const CellItems& items = sectionItem->cellItems();
    IndexSet indexes;
    std::vector<platform::IndexPath> indexPaths;
    for (int64_t item : KVBIndexSetEditing::indexesOfMembers(items, cellItems, [&] {
             // Applied to a reference to a polymorphic class, typeid gives the class of the actual
             // object, so the description is built from the concrete section type and not from the
             // protocol.
             const auto& described = *sectionItem;
             return "It's impossible to remove cell items that are not contained in section item " +
                    KVBObjectDescription(typeid(described), &described);
         })) {
        indexes.insert(item);
        // These paths use positions in the list as it stood before the removal. Removing the items
        // at 1 and 3 announces 1 and 3, with no shift for the item already taken out.
        indexPaths.push_back(platform::IndexPath::indexPathForItemInSection(item, section));
    }
    auto updated = KVBIndexSetEditing::removing(items, indexes);
    batch([&] { sectionItem->setCellItems(std::move(updated)); },
          [&](platform::CollectionView& view) { view.deleteItemsAtIndexPaths(indexPaths); },
          std::move(completion));
}

void KVBCollectionViewManager::replaceCellItemsAtIndexesWithCellItemsInSectionItemCompletion(
    const IndexSet& indexes, CellItems cellItems,
    const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
    Completion completion) {
    QV_ASSERT_MAIN_THREAD();
    // Indexes and items must match in number, so indexes 1 and 3 need two new items. The section's
    // count thus stays the same, and the change can be announced as a reload of those paths
    // instead of a delete and an insert.
    QV_ASSERT(indexes.size() == cellItems.size(),
              "It's impossible to replace not equals count of cell items");
    const int64_t section = managedSectionIndex(sectionItem);
    registerCellItems(cellItems);
    auto updated = KVBIndexSetEditing::replacing(sectionItem->cellItems(), indexes, cellItems);
    std::vector<platform::IndexPath> indexPaths;
    for (int64_t item : indexes)
        indexPaths.push_back(platform::IndexPath::indexPathForItemInSection(item, section));
    batch([&] { sectionItem->setCellItems(std::move(updated)); },
          [&](platform::CollectionView& view) { view.reloadItemsAtIndexPaths(indexPaths); },
          std::move(completion));
}

void KVBCollectionViewManager::insertSectionItemsAtIndexesCompletion(SectionItems sectionItems,
                                                                     const IndexSet& indexes,
                                                                     Completion completion) {
    QV_ASSERT_MAIN_THREAD();
    QV_ASSERT(!indexes.empty() && *indexes.begin() >= 0 &&
                  *indexes.begin() <= static_cast<int64_t>(sectionItems_.size()),
              "It's impossible to insert item at index that is larger than count of section items");
    // Passes on the complete new list, so setSectionItems registers the old sections again along
    // with the new ones before reloading.
    reloadWithSectionItems(KVBIndexSetEditing::inserting(sectionItems_, sectionItems, indexes),
                           std::move(completion));
}

// Collects the positions of the given sections and reloads with what remains. The argument is read
// before sectionItems_ is replaced, so the manager's own sectionItems() can be passed to clear the
// collection.
void KVBCollectionViewManager::removeSectionItemsCompletion(const SectionItems& sectionItems,
                                                            Completion completion) {
    QV_ASSERT_MAIN_THREAD();
    IndexSet indexes;
    for (int64_t index : KVBIndexSetEditing::indexesOfMembers(sectionItems_, sectionItems, [] {
             return std::string("It's impossible to remove section items that are not contained "
                                "in section items array");
         }))
        indexes.insert(index);
    reloadWithSectionItems(KVBIndexSetEditing::removing(sectionItems_, indexes),
                           std::move(completion));
}

void KVBCollectionViewManager::replaceSectionItemsAtIndexesWithSectionItemsCompletion(
    const IndexSet& indexes, SectionItems sectionItems, Completion completion) {
    QV_ASSERT_MAIN_THREAD();
    // Equal numbers keep the section count unchanged, which is what lets this edit run as a batch
    // while inserting and removing sections need a full reload.
    QV_ASSERT(indexes.size() == sectionItems.size(),
              "It's impossible to replace not equals count of section items");
    registerSectionItems(sectionItems);
    auto updated = KVBIndexSetEditing::replacing(sectionItems_, indexes, sectionItems);
    // The positions that were replaced are also the sections to reload; the other sections are not
    // announced.
    batch([&] { sectionItems_ = std::move(updated); },
          [&](platform::CollectionView& view) { view.reloadSections(indexes); },
          std::move(completion));
}

std::optional<int64_t> KVBCollectionViewManager::indexOfSectionItem(
    const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem) const {
    return KVBIndexSetEditing::indexOf(sectionItems_, sectionItem);
}

// For edits, where an unknown section is a programming error. Lookups that may fail quietly use
// indexOfSectionItem, which returns an empty optional instead.
int64_t KVBCollectionViewManager::managedSectionIndex(
    const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem) const {
    auto index = indexOfSectionItem(sectionItem);
    QV_ASSERT(index.has_value(), "Items change only in section items of this manager");
    return *index;
}

// Finds a cell item by pointer identity, so an equal but separate object does not match. If the
// same item appears twice in the section, the first position is returned.
std::optional<platform::IndexPath> KVBCollectionViewManager::indexPathOf(
    const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
    const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem) const {
    auto section = indexOfSectionItem(sectionItem);
    if (!section) return std::nullopt;
    const auto& items = sectionItem->cellItems();
    auto it = std::find(items.begin(), items.end(), cellItem);
    if (it == items.end()) return std::nullopt;
    // The item comes first and the section second. Both are plain integers, so swapping them would
    // still compile: the third cell of section 1 is (2, 1).
    return platform::IndexPath::indexPathForItemInSection(it - items.begin(), *section);
}

platform::Rect KVBCollectionViewManager::frameForCellItemInSectionItem(
    const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
    const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem) {
    auto collectionView = collectionView_.lock();
    auto indexPath = indexPathOf(cellItem, sectionItem);
    // A zero rect stands for three cases: no collection view, an item or section not found, or a
    // layout with no attributes for the path. A caller cannot tell them apart from the result.
    if (!collectionView || !indexPath) return platform::Rect::zero();
    auto attributes = collectionView->layoutAttributesForItemAtIndexPath(*indexPath);
    return attributes ? attributes->frame : platform::Rect::zero();
}

void KVBCollectionViewManager::scrollToCellItemInSectionItemAtScrollPositionAnimated(
    const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
    const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
    uint32_t scrollPosition, bool animated) {
    auto collectionView = collectionView_.lock();
    auto indexPath = indexPathOf(cellItem, sectionItem);
    // An item that cannot be found, or a view that is gone, makes this a silent no-op.
    if (!collectionView || !indexPath) return;
    collectionView->scrollToItemAtIndexPathAtScrollPositionAnimated(*indexPath, scrollPosition,
                                                                    animated);
}

void KVBCollectionViewManager::scrollToTopAnimated(bool animated) {
    // Just the first section is considered. If it has no cells nothing scrolls, even when later
    // sections have some, and front() is not reached on an empty list, where it would be
    // undefined.
    if (sectionItems_.empty() || sectionItems_.front()->cellItems().empty()) return;
    scrollToCellItemInSectionItemAtScrollPositionAnimated(
        sectionItems_.front()->cellItems().front(), sectionItems_.front(),
        platform::CollectionViewScrollPositionTop, animated);
}

KVBCollectionViewSectionItemProtocol& KVBCollectionViewManager::sectionAt(int64_t section) const {
    // The range is checked while the index is still signed, because the cast below would turn -1
    // into a huge positive value. With 2 sections, 0 and 1 pass.
    QV_ASSERT(section >= 0 && section < static_cast<int64_t>(sectionItems_.size()),
              "The collection asked for a section the manager does not have");
    return *sectionItems_[static_cast<size_t>(section)];
}

KVBCollectionViewCellItemProtocol&
KVBCollectionViewManager::cellAt(const platform::IndexPath& indexPath) const {
    // sectionAt checks the section first, so the item is compared with the size of a list that
    // exists.
    const auto& items = sectionAt(indexPath.section).cellItems();
    QV_ASSERT(indexPath.item() >= 0 && indexPath.item() < static_cast<int64_t>(items.size()),
              "The collection asked for an item the manager does not have");
    return *items[static_cast<size_t>(indexPath.item())];
}

int64_t KVBCollectionViewManager::numberOfSectionsInCollectionView(platform::CollectionView&) {
    return static_cast<int64_t>(sectionItems_.size());
}

int64_t KVBCollectionViewManager::collectionViewNumberOfItemsInSection(platform::CollectionView&,
                                                                       int64_t section) {
    return static_cast<int64_t>(sectionAt(section).cellItems().size());
}

std::shared_ptr<platform::CollectionViewCell>
KVBCollectionViewManager::collectionViewCellForItemAtIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    // One item both supplies the cell and fills it, in that order, so a reused cell gets this
    // item's content before the collection receives it.
    auto& cellItem = cellAt(indexPath);
    auto cell = cellItem.cellForCollectionViewIndexPath(collectionView, indexPath);
    cellItem.configureCellAtIndexPath(cell, indexPath);
    return cell;
}

std::shared_ptr<platform::CollectionReusableView>
KVBCollectionViewManager::collectionViewViewForSupplementaryElementOfKindAtIndexPath(
    platform::CollectionView& collectionView, const std::string& kind,
    const platform::IndexPath& indexPath) {
    const auto& items = sectionAt(indexPath.section).reusableViewItems();
    auto it = items.find(kind);
    // Unlike referenceSize, which answers zero for a kind the section lacks, this has no view to
    // give and treats the request as a programming error.
    QV_ASSERT(it != items.end(), "The collection asked for a view the section does not have");
    return it->second->reusableViewForCollectionViewKindIndexPath(collectionView, kind, indexPath);
}

bool KVBCollectionViewManager::collectionViewShouldHighlightItemAtIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    return cellAt(indexPath).itemShouldHighlightInCollectionViewAtIndexPath(collectionView,
                                                                            indexPath);
}

bool KVBCollectionViewManager::collectionViewShouldSelectItemAtIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    return cellAt(indexPath).itemShouldSelectInCollectionViewAtIndexPath(collectionView, indexPath);
}

// The item is found by its current position, so the lists have to match what the collection shows;
// a list changed without an update would send the event to the wrong item.
void KVBCollectionViewManager::collectionViewDidSelectItemAtIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    cellAt(indexPath).itemDidSelectInCollectionViewAtIndexPath(collectionView, indexPath);
}

void KVBCollectionViewManager::collectionViewDidDeselectItemAtIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    cellAt(indexPath).itemDidDeselectInCollectionViewAtIndexPath(collectionView, indexPath);
}

// The optional always holds a value here, as the cell item has to return a size.
std::optional<platform::Size> KVBCollectionViewManager::collectionViewLayoutSizeForItemAtIndexPath(
    platform::CollectionView& collectionView, platform::CollectionViewLayout& layout,
    const platform::IndexPath& indexPath) {
    return cellAt(indexPath).sizeForCollectionViewLayoutIndexPath(collectionView, layout,
                                                                  indexPath);
}

std::optional<platform::EdgeInsets>
KVBCollectionViewManager::collectionViewLayoutInsetForSectionAtIndex(
    platform::CollectionView& collectionView, platform::CollectionViewLayout& layout,
    int64_t section) {
    return sectionAt(section).insetForCollectionViewLayoutSectionIndex(collectionView, layout,
                                                                       section);
}

// A section's spacing of 0 is returned as a real 0, not as an empty optional, so it counts as an
// answer.
std::optional<double>
KVBCollectionViewManager::collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
    platform::CollectionView& collectionView, platform::CollectionViewLayout& layout,
    int64_t section) {
    return sectionAt(section).minimumLineSpacingForCollectionViewLayoutSectionIndex(
        collectionView, layout, section);
}

std::optional<double>
KVBCollectionViewManager::collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
    platform::CollectionView& collectionView, platform::CollectionViewLayout& layout,
    int64_t section) {
    return sectionAt(section).minimumInteritemSpacingForCollectionViewLayoutSectionIndex(
        collectionView, layout, section);
}

// Shared by the header and footer queries, which differ just in the kind they pass.
std::optional<platform::Size>
KVBCollectionViewManager::referenceSize(platform::CollectionView& collectionView,
                                        platform::CollectionViewLayout& layout, int64_t section,
                                        const std::string& kind) {
    const auto& items = sectionAt(section).reusableViewItems();
    auto it = items.find(kind);
    // A section without this header or footer is normal. The zero size leaves no room for it, so a
    // flow layout has no reason to ask for the view and reach the assertion in the supplementary
    // view method.
    if (it == items.end()) return platform::Size::zero();
    return it->second->sizeForCollectionViewLayoutSectionKind(collectionView, layout, section,
                                                              kind);
}

std::optional<platform::Size>
KVBCollectionViewManager::collectionViewLayoutReferenceSizeForHeaderInSection(
    platform::CollectionView& collectionView, platform::CollectionViewLayout& layout,
    int64_t section) {
    return referenceSize(collectionView, layout, section,
                         platform::CollectionElementKindSectionHeader);
}

std::optional<platform::Size>
KVBCollectionViewManager::collectionViewLayoutReferenceSizeForFooterInSection(
    platform::CollectionView& collectionView, platform::CollectionViewLayout& layout,
    int64_t section) {
    return referenceSize(collectionView, layout, section,
                         platform::CollectionElementKindSectionFooter);
}

#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItemProtocol.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItemProtocol.h"
#include "Kit/KVBExtensions/KVBScrollDelegateForwarding.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegateFlowLayout.h"
#include "Platform/UI/Rect.h"

#include <functional>
#include <memory>
#include <vector>

// The data source, delegate and flow-layout delegate behind a collection view: section s is
// section item s, item i its cell item i, and every question is answered by that item. Changes
// of items run as one batch update each, with a completion that gets the finished flag on the
// main queue; a change of the number of sections reloads the whole collection instead, since a
// batch cannot carry it together with the reload the items need. Scroll callbacks go on to the
// scroll delegate. While the collection view is gone the lists still change and the completion
// gets false. Main thread only.
class KVBCollectionViewManager : public platform::CollectionViewDataSource,
                                 public platform::CollectionViewDelegateFlowLayout,
                                 public KVBScrollDelegateForwarding,
                                 public std::enable_shared_from_this<KVBCollectionViewManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>;
    using CellItems = KVBCollectionViewSectionItemProtocol::CellItems;
    using IndexSet = platform::CollectionView::IndexSet;
    using Completion = std::function<void(bool finished)>;

    // Holds the collection view weakly and becomes its delegate and data source.
    static std::shared_ptr<KVBCollectionViewManager>
    createWithCollectionView(const std::shared_ptr<platform::CollectionView>& collectionView);
    // For make_shared only.
    explicit KVBCollectionViewManager(
        const std::shared_ptr<platform::CollectionView>& collectionView);

    std::shared_ptr<platform::CollectionView> collectionView() const {
        return collectionView_.lock();
    }
    const SectionItems& sectionItems() const { return sectionItems_; }
    // Without a completion: registers and reloads, without animation.
    void setSectionItems(SectionItems sectionItems);
    // With one: a batch reloading every section, or a full reload when the count changes.
    void setSectionItemsCompletion(SectionItems sectionItems, Completion completion);

    void insertCellItemsToSectionItemAtIndexesCompletion(
        CellItems cellItems,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
        const IndexSet& indexes, Completion completion);
    void removeCellItemsFromSectionItemCompletion(
        const CellItems& cellItems,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
        Completion completion);
    void replaceCellItemsAtIndexesWithCellItemsInSectionItemCompletion(
        const IndexSet& indexes, CellItems cellItems,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
        Completion completion);
    void insertSectionItemsAtIndexesCompletion(SectionItems sectionItems, const IndexSet& indexes,
                                               Completion completion);
    void removeSectionItemsCompletion(const SectionItems& sectionItems, Completion completion);
    void replaceSectionItemsAtIndexesWithSectionItemsCompletion(const IndexSet& indexes,
                                                                SectionItems sectionItems,
                                                                Completion completion);

    // In the collection's content coordinates; zero when not found.
    platform::Rect frameForCellItemInSectionItem(
        const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem);
    void scrollToCellItemInSectionItemAtScrollPositionAnimated(
        const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
        uint32_t scrollPosition, bool animated);
    void scrollToTopAnimated(bool animated);

    int64_t numberOfSectionsInCollectionView(platform::CollectionView& collectionView) override;
    int64_t collectionViewNumberOfItemsInSection(platform::CollectionView& collectionView,
                                                 int64_t section) override;
    std::shared_ptr<platform::CollectionViewCell>
    collectionViewCellForItemAtIndexPath(platform::CollectionView& collectionView,
                                         const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::CollectionReusableView>
    collectionViewViewForSupplementaryElementOfKindAtIndexPath(
        platform::CollectionView& collectionView, const std::string& kind,
        const platform::IndexPath& indexPath) override;
    bool
    collectionViewShouldHighlightItemAtIndexPath(platform::CollectionView& collectionView,
                                                 const platform::IndexPath& indexPath) override;
    bool collectionViewShouldSelectItemAtIndexPath(platform::CollectionView& collectionView,
                                                   const platform::IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(platform::CollectionView& collectionView,
                                                const platform::IndexPath& indexPath) override;
    void collectionViewDidDeselectItemAtIndexPath(platform::CollectionView& collectionView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<platform::Size>
    collectionViewLayoutSizeForItemAtIndexPath(platform::CollectionView& collectionView,
                                               platform::CollectionViewLayout& layout,
                                               const platform::IndexPath& indexPath) override;
    std::optional<platform::EdgeInsets>
    collectionViewLayoutInsetForSectionAtIndex(platform::CollectionView& collectionView,
                                               platform::CollectionViewLayout& layout,
                                               int64_t section) override;
    std::optional<double> collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
        platform::CollectionView& collectionView, platform::CollectionViewLayout& layout,
        int64_t section) override;
    std::optional<double> collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
        platform::CollectionView& collectionView, platform::CollectionViewLayout& layout,
        int64_t section) override;
    std::optional<platform::Size>
    collectionViewLayoutReferenceSizeForHeaderInSection(platform::CollectionView& collectionView,
                                                        platform::CollectionViewLayout& layout,
                                                        int64_t section) override;
    std::optional<platform::Size>
    collectionViewLayoutReferenceSizeForFooterInSection(platform::CollectionView& collectionView,
                                                        platform::CollectionViewLayout& layout,
                                                        int64_t section) override;

private:
    void registerSectionItem(const KVBCollectionViewSectionItemProtocol& sectionItem);
    void registerCellItem(KVBCollectionViewCellItemProtocol& cellItem);
    // Each must be there: a null item is a programming error.
    void registerSectionItems(const SectionItems& sectionItems);
    void registerCellItems(const CellItems& cellItems);
    std::optional<int64_t> indexOfSectionItem(
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem) const;
    int64_t managedSectionIndex(
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem) const;
    std::optional<platform::IndexPath>
    indexPathOf(const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
                const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem) const;
    KVBCollectionViewSectionItemProtocol& sectionAt(int64_t section) const;
    KVBCollectionViewCellItemProtocol& cellAt(const platform::IndexPath& indexPath) const;
    // One batch update announcing with `announce` what `change` did; without a collection view only
    // `change`, and the completion hears false on the next turn.
    void batch(const std::function<void()>& change,
               const std::function<void(platform::CollectionView&)>& announce,
               Completion completion);
    // The whole collection reloads with the new sections; the completion hears true next turn.
    void reloadWithSectionItems(SectionItems sectionItems, Completion completion);
    std::optional<platform::Size> referenceSize(platform::CollectionView& collectionView,
                                                platform::CollectionViewLayout& layout,
                                                int64_t section, const std::string& kind);

    std::weak_ptr<platform::CollectionView> collectionView_;
    SectionItems sectionItems_;
};

/*
 * Holds one section's data in memory and hands it back unchanged when asked. The layout getters
 * ignore their arguments, so the same values are returned whatever collection, layout or index is
 * passed in.
 */
#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItemProtocol.h"

// A section whose owner sets its insets and spacings (all 0 at first); it has no supplementary
// views until given reusable view items.
class KVBCollectionViewSectionItem : public KVBCollectionViewSectionItemProtocol {
public:
    KVBCollectionViewSectionItem() = default;
    // The list is taken by value and moved in, so the caller's own list can change later without
    // affecting this one, though both share the item objects.
    explicit KVBCollectionViewSectionItem(CellItems cellItems) : cellItems_(std::move(cellItems)) {}

    // These are read again at each layout query, but writing one does not by itself tell the
    // collection view to lay out again.
    platform::EdgeInsets insets;
    double minimumLineSpacing = 0;
    double minimumInteritemSpacing = 0;

    platform::EdgeInsets insetForCollectionViewLayoutSectionIndex(platform::CollectionView&,
                                                                  platform::CollectionViewLayout&,
                                                                  int64_t) override {
        return insets;
    }
    double minimumLineSpacingForCollectionViewLayoutSectionIndex(platform::CollectionView&,
                                                                 platform::CollectionViewLayout&,
                                                                 int64_t) override {
        return minimumLineSpacing;
    }
    double minimumInteritemSpacingForCollectionViewLayoutSectionIndex(
        platform::CollectionView&, platform::CollectionViewLayout&, int64_t) override {
        return minimumInteritemSpacing;
    }
    const CellItems& cellItems() const override { return cellItems_; }
    // Swaps the list without telling the collection view. For a section on display, the manager's
    // insert, remove and replace methods pair this call with the matching update.
    void setCellItems(CellItems cellItems) override { cellItems_ = std::move(cellItems); }
    const ReusableViewItems& reusableViewItems() const override { return reusableViewItems_; }
    void setReusableViewItems(ReusableViewItems reusableViewItems) override {
        reusableViewItems_ = std::move(reusableViewItems);
    }

private:
    CellItems cellItems_;
    ReusableViewItems reusableViewItems_;
};

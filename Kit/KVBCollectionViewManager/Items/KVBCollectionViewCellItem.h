/*
 * Declares the base for items that describe their own cell to a collection view. Subclasses supply
 * the cell by overriding methods, while the code that creates an item can attach its reactions as
 * blocks, without a subclass.
 */
#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItemProtocol.h"

#include <functional>

// The base of every collection item. Size, cell and registration must be overridden (the base
// throws KVBAbstractMethodException); selection and highlighting follow the blocks below, and
// without them an item may be highlighted and selected and hears nothing.
class KVBCollectionViewCellItem : public KVBCollectionViewCellItemProtocol {
public:
    using Block = std::function<void(platform::CollectionView& collectionView,
                                     const platform::IndexPath& indexPath)>;
    using Question = std::function<bool(platform::CollectionView& collectionView,
                                        const platform::IndexPath& indexPath)>;

    // The item owns its blocks and what they capture. A block that captures a shared_ptr to its
    // own item keeps that item alive until the block is cleared.
    Block itemDidSelectBlock;
    Block itemDidDeselectBlock;
    // Answers are not stored: the block is asked on each call, so it can follow changing state.
    Question itemShouldSelectBlock;
    Question itemShouldHighlightBlock;

    // Receives the index path because the item does not store its own position.
    platform::Size
    sizeForCollectionViewLayoutIndexPath(platform::CollectionView& collectionView,
                                         platform::CollectionViewLayout& layout,
                                         const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::CollectionViewCell>
    cellForCollectionViewIndexPath(platform::CollectionView& collectionView,
                                   const platform::IndexPath& indexPath) override;
    void registerCellForCollectionView(platform::CollectionView& collectionView) override;
    // Optional to override, unlike the three above.
    void configureCellAtIndexPath(const std::shared_ptr<platform::CollectionViewCell>& cell,
                                  const platform::IndexPath& indexPath) override;
    // This and the three methods below are what run the blocks; an override that does not call the
    // base version leaves the matching block unused.
    void itemDidSelectInCollectionViewAtIndexPath(platform::CollectionView& collectionView,
                                                  const platform::IndexPath& indexPath) override;
    void itemDidDeselectInCollectionViewAtIndexPath(platform::CollectionView& collectionView,
                                                    const platform::IndexPath& indexPath) override;
    bool itemShouldSelectInCollectionViewAtIndexPath(platform::CollectionView& collectionView,
                                                     const platform::IndexPath& indexPath) override;
    bool
    itemShouldHighlightInCollectionViewAtIndexPath(platform::CollectionView& collectionView,
                                                   const platform::IndexPath& indexPath) override;
};

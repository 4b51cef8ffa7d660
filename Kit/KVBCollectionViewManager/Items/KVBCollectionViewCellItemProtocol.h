#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/Size.h"

#include <memory>

namespace platform {
class CollectionView;
class CollectionViewCell;
class CollectionViewLayout;
} // namespace platform

// The model of one item of a collection run by KVBCollectionViewManager: it registers, dequeues
// and fills its cell, gives its size, and decides and hears selection and highlighting.
class KVBCollectionViewCellItemProtocol {
public:
    virtual ~KVBCollectionViewCellItemProtocol() = default;

    virtual platform::Size
    sizeForCollectionViewLayoutIndexPath(platform::CollectionView& collectionView,
                                         platform::CollectionViewLayout& layout,
                                         const platform::IndexPath& indexPath) = 0;
    virtual std::shared_ptr<platform::CollectionViewCell>
    cellForCollectionViewIndexPath(platform::CollectionView& collectionView,
                                   const platform::IndexPath& indexPath) = 0;
    virtual void itemDidSelectInCollectionViewAtIndexPath(platform::CollectionView& collectionView,
                                                          const platform::IndexPath& indexPath) = 0;
    virtual void
    itemDidDeselectInCollectionViewAtIndexPath(platform::CollectionView& collectionView,
                                               const platform::IndexPath& indexPath) = 0;
    virtual bool
    itemShouldSelectInCollectionViewAtIndexPath(platform::CollectionView& collectionView,
                                                const platform::IndexPath& indexPath) = 0;
    virtual bool
    itemShouldHighlightInCollectionViewAtIndexPath(platform::CollectionView& collectionView,
                                                   const platform::IndexPath& indexPath) = 0;
    virtual void configureCellAtIndexPath(const std::shared_ptr<platform::CollectionViewCell>& cell,
                                          const platform::IndexPath& indexPath) = 0;
    // A class-level operation: registers the item class's cell under the identifier it dequeues.
    virtual void registerCellForCollectionView(platform::CollectionView& collectionView) = 0;
    // Declared for items that want it; the manager does not call it.
    virtual void willDisplayCellForItemAtIndexPathInCollectionView(
        [[maybe_unused]] const std::shared_ptr<platform::CollectionViewCell>& cell,
        [[maybe_unused]] const platform::IndexPath& indexPath,
        [[maybe_unused]] platform::CollectionView& collectionView) {}
};

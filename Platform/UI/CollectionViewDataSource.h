#pragma once

#include "Platform/UI/IndexPath.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;

// What a collection view asks about its content. Cells (and the supplementary views its layout
// places) are asked for only when they come on screen and must not be empty.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int64_t collectionViewNumberOfItemsInSection(CollectionView& collectionView,
                                                         int64_t section) = 0;
    virtual std::shared_ptr<CollectionViewCell>
    collectionViewCellForItemAtIndexPath(CollectionView& collectionView,
                                         const IndexPath& indexPath) = 0;

    virtual int64_t numberOfSectionsInCollectionView([[maybe_unused]] CollectionView& view) {
        return 1;
    }
    virtual std::shared_ptr<CollectionReusableView>
    collectionViewViewForSupplementaryElementOfKindAtIndexPath(
        [[maybe_unused]] CollectionView& collectionView, [[maybe_unused]] const std::string& kind,
        [[maybe_unused]] const IndexPath& indexPath) {
        return nullptr;
    }
};

} // namespace platform

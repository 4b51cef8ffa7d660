#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItem.h"

#include <memory>
#include <string>

class QVTagCloudItem;

// A tag chip sized to its name. Each time it is shown the chip and the collection's selection
// follow the tag's isSelected, and a mutual tag is drawn highlighted; the chip never writes the
// tag.
class QVTagCloudSubmoduleBaseCollectionViewCellItem final : public KVBCollectionViewCellItem {
public:
    std::shared_ptr<QVTagCloudItem> object;

    // The name of the chip's cell class.
    static std::string cellReuseIdentifier();

    platform::Size
    sizeForCollectionViewLayoutIndexPath(platform::CollectionView& collectionView,
                                         platform::CollectionViewLayout& layout,
                                         const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::CollectionViewCell>
    cellForCollectionViewIndexPath(platform::CollectionView& collectionView,
                                   const platform::IndexPath& indexPath) override;
    void registerCellForCollectionView(platform::CollectionView& collectionView) override;
    void configureCellAtIndexPath(const std::shared_ptr<platform::CollectionViewCell>& cell,
                                  const platform::IndexPath& indexPath) override;
};

#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/Size.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class CollectionReusableView;
class CollectionView;
class CollectionViewLayout;
} // namespace platform

// The model of one supplementary view of a section (its header or footer): its reference size,
// its view, and the class-level registration of that view for a kind.
class KVBCollectionViewReusableViewItemProtocol {
public:
    virtual ~KVBCollectionViewReusableViewItemProtocol() = default;

    virtual platform::Size
    sizeForCollectionViewLayoutSectionKind(platform::CollectionView& collectionView,
                                           platform::CollectionViewLayout& layout, int64_t section,
                                           const std::string& kind) = 0;
    virtual std::shared_ptr<platform::CollectionReusableView>
    reusableViewForCollectionViewKindIndexPath(platform::CollectionView& collectionView,
                                               const std::string& kind,
                                               const platform::IndexPath& indexPath) = 0;
    virtual void registerReusableViewForCollectionViewKind(platform::CollectionView& collectionView,
                                                           const std::string& kind) = 0;
};

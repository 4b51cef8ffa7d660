/*
 * Sets out what the manager asks of a section: layout values by section index, and its items as
 * collections that are read and replaced whole. To edit cells the manager reads the list, builds a
 * changed copy and hands it back through the setter, so an implementation must return from the
 * getter what it was last given.
 */
#pragma once

#include "Platform/UI/EdgeInsets.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class CollectionView;
class CollectionViewLayout;
} // namespace platform

// Forward declarations are enough because a shared_ptr may name an incomplete type; code that
// calls an item includes that item's header.
class KVBCollectionViewCellItemProtocol;
class KVBCollectionViewReusableViewItemProtocol;

// The model of one section of a collection run by KVBCollectionViewManager: its layout values, its
// items in order, and its supplementary view items by element kind.
class KVBCollectionViewSectionItemProtocol {
public:
    using CellItems = std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>;
    using ReusableViewItems =
        std::map<std::string, std::shared_ptr<KVBCollectionViewReusableViewItemProtocol>>;

    virtual ~KVBCollectionViewSectionItemProtocol() = default;

    virtual platform::EdgeInsets
    insetForCollectionViewLayoutSectionIndex(platform::CollectionView& collectionView,
                                             platform::CollectionViewLayout& layout,
                                             int64_t sectionIndex) = 0;
    virtual double
    minimumLineSpacingForCollectionViewLayoutSectionIndex(platform::CollectionView& collectionView,
                                                          platform::CollectionViewLayout& layout,
                                                          int64_t sectionIndex) = 0;
    virtual double minimumInteritemSpacingForCollectionViewLayoutSectionIndex(
        platform::CollectionView& collectionView, platform::CollectionViewLayout& layout,
        int64_t sectionIndex) = 0;
    // Returned by reference, so the list must outlive the call; after setCellItems a reference
    // taken earlier no longer stands for the old contents.
    virtual const CellItems& cellItems() const = 0;
    virtual void setCellItems(CellItems cellItems) = 0;
    virtual const ReusableViewItems& reusableViewItems() const = 0;
    virtual void setReusableViewItems(ReusableViewItems reusableViewItems) = 0;
};

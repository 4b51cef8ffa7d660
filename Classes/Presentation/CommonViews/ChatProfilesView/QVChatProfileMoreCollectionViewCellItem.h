/*
 * Declares the item that describes the count slot: its size, its cell class and the number to
 * show.
 */
#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItem.h"

#include <cstdint>
#include <string>

// The count slot of an avatar stack, a quarter of the stack.
class QVChatProfileMoreCollectionViewCellItem final : public KVBCollectionViewCellItem {
public:
    // Shared by registration and dequeuing, so the two cannot drift apart.
    static std::string cellReuseIdentifier();

    // Read when the cell is configured; a later change does not reach a cell already on show until
    // it is configured again.
    int64_t peopleCount = 0;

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

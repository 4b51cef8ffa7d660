#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"

// The chips of a cloud: 16 points in from each side, 8 points between chips and between lines.
class QVTagCloudSubmoduleBaseCollectionViewSectionItem final : public KVBCollectionViewSectionItem {
public:
    static constexpr double kSideInset = 16;
    static constexpr double kSpacing = 8;

    explicit QVTagCloudSubmoduleBaseCollectionViewSectionItem(CellItems cellItems = {})
        : KVBCollectionViewSectionItem(std::move(cellItems)) {
        insets = {0, kSideInset, 0, kSideInset};
        minimumLineSpacing = kSpacing;
        minimumInteritemSpacing = kSpacing;
    }
};

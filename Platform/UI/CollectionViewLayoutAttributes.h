/*
 * Holds the placement and look of one collection view element as a plain value. A layout makes one
 * through a factory, which sets the identity (path, category and kind), and then fills in the
 * frame. Copies are independent, so a caller may alter one without touching the layout's own.
 */
#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/Rect.h"

#include <cstdint>
#include <string>

namespace platform {

enum class CollectionElementCategory { Cell = 0, SupplementaryView = 1 };

// Where one element of a collection view goes and how it looks there.
struct CollectionViewLayoutAttributes {
    IndexPath indexPath;
    CollectionElementCategory representedElementCategory = CollectionElementCategory::Cell;
    // The kind of a supplementary view; empty for a cell.
    std::string representedElementKind;
    Rect frame;
    double alpha = 1;
    bool hidden = false;
    int64_t zIndex = 0;

    // Category and kind keep their defaults, which already describe a cell.
    static CollectionViewLayoutAttributes forCellWithIndexPath(const IndexPath& indexPath) {
        CollectionViewLayoutAttributes attributes;
        attributes.indexPath = indexPath;
        return attributes;
    }
    static CollectionViewLayoutAttributes
    forSupplementaryViewOfKindWithIndexPath(const std::string& kind, const IndexPath& indexPath) {
        CollectionViewLayoutAttributes attributes;
        attributes.indexPath = indexPath;
        attributes.representedElementCategory = CollectionElementCategory::SupplementaryView;
        attributes.representedElementKind = kind;
        return attributes;
    }

    // Compares every member, the floating-point ones exactly, so a tiny frame difference makes two
    // values unequal.
    friend bool operator==(const CollectionViewLayoutAttributes&,
                           const CollectionViewLayoutAttributes&) = default;
};

} // namespace platform

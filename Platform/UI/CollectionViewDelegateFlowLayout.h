/*
 * Lets a delegate vary a flow layout's item sizes, insets, spacings, headers and footers. The
 * layout finds out at run time whether its collection view's delegate has this type, then asks
 * while it prepares. Each default answers nullopt, so an implementer may override one question and
 * leave the rest to the layout's own properties.
 */
#pragma once

#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/Size.h"

#include <optional>

namespace platform {

class CollectionViewLayout;

// The questions a flow layout asks its collection view's delegate, when the delegate is one of
// these. An empty answer means "not answered": the layout's own value stands.
class CollectionViewDelegateFlowLayout : public virtual CollectionViewDelegate {
public:
    // Asked item by item, so lines may mix sizes; the flow layout raises a negative width or
    // height to zero.
    virtual std::optional<Size>
    collectionViewLayoutSizeForItemAtIndexPath([[maybe_unused]] CollectionView& collectionView,
                                               [[maybe_unused]] CollectionViewLayout& layout,
                                               [[maybe_unused]] const IndexPath& indexPath) {
        return std::nullopt;
    }
    // Zero insets are an answer and replace the layout's own; nullopt alone keeps them.
    virtual std::optional<EdgeInsets>
    collectionViewLayoutInsetForSectionAtIndex([[maybe_unused]] CollectionView& collectionView,
                                               [[maybe_unused]] CollectionViewLayout& layout,
                                               [[maybe_unused]] int64_t section) {
        return std::nullopt;
    }
    virtual std::optional<double> collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
        [[maybe_unused]] CollectionView& collectionView,
        [[maybe_unused]] CollectionViewLayout& layout, [[maybe_unused]] int64_t section) {
        return std::nullopt;
    }
    virtual std::optional<double> collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
        [[maybe_unused]] CollectionView& collectionView,
        [[maybe_unused]] CollectionViewLayout& layout, [[maybe_unused]] int64_t section) {
        return std::nullopt;
    }
    virtual std::optional<Size> collectionViewLayoutReferenceSizeForHeaderInSection(
        [[maybe_unused]] CollectionView& collectionView,
        [[maybe_unused]] CollectionViewLayout& layout, [[maybe_unused]] int64_t section) {
        return std::nullopt;
    }
    // A size whose length along the scroll direction is zero removes the footer of this section,
    // even if the layout has a footer size of its own.
    virtual std::optional<Size> collectionViewLayoutReferenceSizeForFooterInSection(
        [[maybe_unused]] CollectionView& collectionView,
        [[maybe_unused]] CollectionViewLayout& layout, [[maybe_unused]] int64_t section) {
        return std::nullopt;
    }
};

} // namespace platform

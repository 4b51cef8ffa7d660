#pragma once

#include "Platform/UI/CollectionViewLayoutAttributes.h"
#include "Platform/UI/ListUpdateItem.h"
#include "Platform/UI/Point.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CollectionView;

using CollectionViewUpdateItem = ListUpdateItem;

// Decides where a collection view's cells and supplementary views go. The collection view calls
// prepareLayout before it first needs the layout and again after every invalidation; the queries
// come after that. The base places nothing. Around a batch update the order is: prepareLayout
// (with the new data), prepareForCollectionViewUpdates, the appearing and disappearing
// attributes, finalizeCollectionViewUpdates.
class CollectionViewLayout : public std::enable_shared_from_this<CollectionViewLayout> {
public:
    virtual ~CollectionViewLayout() = default;

    std::shared_ptr<CollectionView> collectionView() const { return collectionView_.lock(); }

    virtual void prepareLayout() {}
    virtual Size collectionViewContentSize() { return Size::zero(); }
    virtual std::vector<CollectionViewLayoutAttributes>
    layoutAttributesForElementsInRect([[maybe_unused]] const Rect& rect) {
        return {};
    }
    virtual std::optional<CollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath([[maybe_unused]] const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual std::optional<CollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryViewOfKindAtIndexPath(
        [[maybe_unused]] const std::string& kind, [[maybe_unused]] const IndexPath& indexPath) {
        return std::nullopt;
    }
    // Where a released drag comes to rest; `velocity` in points per millisecond. Asked before
    // the scroll view's delegate, which sees (and may change) the answer.
    virtual Point targetContentOffsetForProposedContentOffsetWithScrollingVelocity(
        Point proposedContentOffset, [[maybe_unused]] Point velocity) {
        return proposedContentOffset;
    }
    // Asked at every change of the collection view's bounds (scrolling included).
    virtual bool shouldInvalidateLayoutForBoundsChange([[maybe_unused]] const Rect& newBounds) {
        return false;
    }
    // The collection view prepares the layout again before its next layout pass.
    virtual void invalidateLayout();

    virtual void prepareForCollectionViewUpdates(
        [[maybe_unused]] const std::vector<CollectionViewUpdateItem>& updateItems) {}
    virtual void finalizeCollectionViewUpdates() {}
    virtual std::optional<CollectionViewLayoutAttributes>
    initialLayoutAttributesForAppearingItemAtIndexPath(
        [[maybe_unused]] const IndexPath& itemIndexPath) {
        return std::nullopt;
    }
    virtual std::optional<CollectionViewLayoutAttributes>
    finalLayoutAttributesForDisappearingItemAtIndexPath(
        [[maybe_unused]] const IndexPath& itemIndexPath) {
        return std::nullopt;
    }

private:
    friend class CollectionView;
    std::weak_ptr<CollectionView> collectionView_;
};

} // namespace platform

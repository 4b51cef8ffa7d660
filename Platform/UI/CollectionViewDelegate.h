/*
 * Lets a collection view ask permission before it highlights, selects or deselects an item, and
 * report selection changes and the coming and going of cells. The permission methods answer true
 * and the reporting ones do nothing unless overridden, so an implementer writes just what it
 * needs. The scroll callbacks come from a virtual base, so a class that reaches ScrollViewDelegate
 * by several paths still holds one copy of it.
 */
#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>

namespace platform {

class CollectionView;
class CollectionViewCell;

// What a collection view tells and asks its delegate (besides the scroll view callbacks). Every
// method is optional; by default everything may be highlighted, selected and deselected.
class CollectionViewDelegate : public virtual ScrollViewDelegate {
public:
    virtual bool
    collectionViewShouldHighlightItemAtIndexPath([[maybe_unused]] CollectionView& collectionView,
                                                 [[maybe_unused]] const IndexPath& indexPath) {
        return true;
    }
    virtual bool
    collectionViewShouldSelectItemAtIndexPath([[maybe_unused]] CollectionView& collectionView,
                                              [[maybe_unused]] const IndexPath& indexPath) {
        return true;
    }
    virtual bool
    collectionViewShouldDeselectItemAtIndexPath([[maybe_unused]] CollectionView& collectionView,
                                                [[maybe_unused]] const IndexPath& indexPath) {
        return true;
    }
    // The reporting methods return nothing, so an override cannot veto the change here; refusal
    // belongs in the should methods above.
    virtual void
    collectionViewDidSelectItemAtIndexPath([[maybe_unused]] CollectionView& collectionView,
                                           [[maybe_unused]] const IndexPath& indexPath) {}
    virtual void
    collectionViewDidDeselectItemAtIndexPath([[maybe_unused]] CollectionView& collectionView,
                                             [[maybe_unused]] const IndexPath& indexPath) {}
    virtual void collectionViewWillDisplayCellForItemAtIndexPath(
        [[maybe_unused]] CollectionView& collectionView,
        [[maybe_unused]] const std::shared_ptr<CollectionViewCell>& cell,
        [[maybe_unused]] const IndexPath& indexPath) {}
    // The cell comes along with its path, so an override need not look it up.
    virtual void collectionViewDidEndDisplayingCellForItemAtIndexPath(
        [[maybe_unused]] CollectionView& collectionView,
        [[maybe_unused]] const std::shared_ptr<CollectionViewCell>& cell,
        [[maybe_unused]] const IndexPath& indexPath) {}
};

} // namespace platform

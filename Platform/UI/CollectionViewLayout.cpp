/*
 * Passes a layout's invalidation on to its collection view, if that still exists.
 */
#include "Platform/UI/CollectionViewLayout.h"

#include "Platform/UI/CollectionView.h"

namespace platform {

void CollectionViewLayout::invalidateLayout() {
    if (auto view = collectionView()) view->layoutDidInvalidate();
}

} // namespace platform

/*
 * Declares the common base through which a collection's section headers and footers give their
 * size, register their view and deliver it.
 */
#pragma once

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewReusableViewItemProtocol.h"

// The base of section header and footer items; a subclass overrides all three operations (the
// base throws KVBAbstractMethodException).
class KVBCollectionReusableViewItem : public KVBCollectionViewReusableViewItemProtocol {
public:
    // Sizing gets just the section number, while the view request gets a full index path. `kind`
    // lets one item answer differently for a header and a footer.
    platform::Size sizeForCollectionViewLayoutSectionKind(platform::CollectionView& collectionView,
                                                          platform::CollectionViewLayout& layout,
                                                          int64_t section,
                                                          const std::string& kind) override;
    std::shared_ptr<platform::CollectionReusableView>
    reusableViewForCollectionViewKindIndexPath(platform::CollectionView& collectionView,
                                               const std::string& kind,
                                               const platform::IndexPath& indexPath) override;
    // An override of this alone is not enough, since the base versions of the other two still
    // throw.
    void registerReusableViewForCollectionViewKind(platform::CollectionView& collectionView,
                                                   const std::string& kind) override;
};

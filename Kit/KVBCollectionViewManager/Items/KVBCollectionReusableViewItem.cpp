/*
 * Supplies throwing bodies for the operations a header or footer item must define, so a forgotten
 * override surfaces when it is called.
 */
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionReusableViewItem.h"

#include "Kit/KVBExtensions/KVBAbstractMethodException.h"

platform::Size KVBCollectionReusableViewItem::sizeForCollectionViewLayoutSectionKind(
    platform::CollectionView&, platform::CollectionViewLayout&, int64_t, const std::string&) {
    // typeid on a polymorphic object yields its dynamic type, so the exception receives the
    // subclass lacking the override.
    throw KVBAbstractMethodException(typeid(*this));
}

std::shared_ptr<platform::CollectionReusableView>
KVBCollectionReusableViewItem::reusableViewForCollectionViewKindIndexPath(
    platform::CollectionView&, const std::string&, const platform::IndexPath&) {
    throw KVBAbstractMethodException(typeid(*this));
}

void KVBCollectionReusableViewItem::registerReusableViewForCollectionViewKind(
    platform::CollectionView&, const std::string&) {
    throw KVBAbstractMethodException(typeid(*this));
}

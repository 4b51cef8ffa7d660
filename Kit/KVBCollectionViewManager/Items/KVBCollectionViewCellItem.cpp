/*
 * Gives collection items their default behaviour: sizing, cell creation and registration throw
 * until overridden, while selection and highlighting calls are passed to the item's blocks.
 */
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItem.h"

#include "Kit/KVBExtensions/KVBAbstractMethodException.h"

platform::Size KVBCollectionViewCellItem::sizeForCollectionViewLayoutIndexPath(
    platform::CollectionView&, platform::CollectionViewLayout&, const platform::IndexPath&) {
    // The dynamic type is passed on, so the exception receives the concrete item class.
    throw KVBAbstractMethodException(typeid(*this));
}

std::shared_ptr<platform::CollectionViewCell>
KVBCollectionViewCellItem::cellForCollectionViewIndexPath(platform::CollectionView&,
                                                          const platform::IndexPath&) {
    throw KVBAbstractMethodException(typeid(*this));
}

void KVBCollectionViewCellItem::registerCellForCollectionView(platform::CollectionView&) {
    throw KVBAbstractMethodException(typeid(*this));
}

// Does nothing rather than throw, so a subclass with nothing to configure can leave it out.
void KVBCollectionViewCellItem::configureCellAtIndexPath(
    const std::shared_ptr<platform::CollectionViewCell>&, const platform::IndexPath&) {}

void KVBCollectionViewCellItem::itemDidSelectInCollectionViewAtIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    // Calling an empty std::function throws std::bad_function_call, so an unset block has to be
    // skipped.
    if (itemDidSelectBlock) itemDidSelectBlock(collectionView, indexPath);
}

void KVBCollectionViewCellItem::itemDidDeselectInCollectionViewAtIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    if (itemDidDeselectBlock) itemDidDeselectBlock(collectionView, indexPath);
}

bool KVBCollectionViewCellItem::itemShouldSelectInCollectionViewAtIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    // A set block decides alone; the default of true applies just when none is set.
    return itemShouldSelectBlock ? itemShouldSelectBlock(collectionView, indexPath) : true;
}

bool KVBCollectionViewCellItem::itemShouldHighlightInCollectionViewAtIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    return itemShouldHighlightBlock ? itemShouldHighlightBlock(collectionView, indexPath) : true;
}

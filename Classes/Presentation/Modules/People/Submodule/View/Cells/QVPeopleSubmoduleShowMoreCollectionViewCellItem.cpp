/*
 * Supplies the narrow card that ends a shortened carousel. It overrides the base item's size,
 * registration, dequeue and filling methods, so that they work with QVShowMoreCollectionViewCell
 * instead of the person cell.
 */
#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleSubmoduleShowMoreCollectionViewCellItem.h"

#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVShowMoreCollectionViewCell.h"
#include "Platform/UI/CollectionView.h"

// An identifier of its own keeps the two cell classes apart when cells are reused.
std::string QVPeopleSubmoduleShowMoreCollectionViewCellItem::cellReuseIdentifier() {
    return "QVShowMoreCollectionViewCell";
}

platform::Size
QVPeopleSubmoduleShowMoreCollectionViewCellItem::sizeForCollectionViewLayoutIndexPath(
    platform::CollectionView&, platform::CollectionViewLayout&, const platform::IndexPath&) {
    // Gives 64 by 256 points: the width is this class's, the height the base's.
    return {kWidth, kHeight};
}

std::shared_ptr<platform::CollectionViewCell>
QVPeopleSubmoduleShowMoreCollectionViewCellItem::cellForCollectionViewIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    // The identifier is static, so the base's version of this method would dequeue a person cell.
    return collectionView.dequeueReusableCellWithReuseIdentifierForIndexPath(cellReuseIdentifier(),
                                                                             indexPath);
}

void QVPeopleSubmoduleShowMoreCollectionViewCellItem::registerCellForCollectionView(
    platform::CollectionView& collectionView) {
    collectionView.registerClassForCellWithReuseIdentifier<QVShowMoreCollectionViewCell>(
        cellReuseIdentifier());
}

// Nothing depends on the item here: the cell's constructor has already set its text and look.
void QVPeopleSubmoduleShowMoreCollectionViewCellItem::configureCellAtIndexPath(
    const std::shared_ptr<platform::CollectionViewCell>&, const platform::IndexPath&) {}

/*
 * Carries the number of hidden people to a reusable count cell. As with the photo item,
 * registration and dequeuing must agree on the identifier, and configuration writes the number
 * into the cell it is given.
 */
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileMoreCollectionViewCellItem.h"

#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileMoreCollectionViewCell.h"
#include "Platform/UI/CollectionView.h"

std::string QVChatProfileMoreCollectionViewCellItem::cellReuseIdentifier() {
    return "QVChatProfileMoreCollectionViewCell";
}

// No check for a lone item is needed here: QVChatProfilesView adds this slot after three photos,
// so half of each side always fits the grid.
platform::Size QVChatProfileMoreCollectionViewCellItem::sizeForCollectionViewLayoutIndexPath(
    platform::CollectionView& collectionView, platform::CollectionViewLayout&,
    const platform::IndexPath&) {
    const auto size = collectionView.bounds().size;
    return {size.width / 2, size.height / 2};
}

std::shared_ptr<platform::CollectionViewCell>
QVChatProfileMoreCollectionViewCellItem::cellForCollectionViewIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    return collectionView.dequeueReusableCellWithReuseIdentifierForIndexPath(cellReuseIdentifier(),
                                                                             indexPath);
}

void QVChatProfileMoreCollectionViewCellItem::registerCellForCollectionView(
    platform::CollectionView& collectionView) {
    collectionView.registerClassForCellWithReuseIdentifier<QVChatProfileMoreCollectionViewCell>(
        cellReuseIdentifier());
}

void QVChatProfileMoreCollectionViewCellItem::configureCellAtIndexPath(
    const std::shared_ptr<platform::CollectionViewCell>& cell, const platform::IndexPath&) {
    // The number is written on each configuration, which replaces whatever a reused cell showed
    // before. A cell of another class is skipped.
    if (auto more = std::dynamic_pointer_cast<QVChatProfileMoreCollectionViewCell>(cell))
        more->setPeopleCount(peopleCount);
}

/*
 * Connects one tag to the cell that shows it. The collection view first has the cell class
 * registered, then asks for the size, then for a cell, which configureCellAtIndexPath fills from
 * the tag. The tag is read afresh each time, so a changed name or flag shows the next time these
 * methods run. A missing tag is treated as unnamed, unselected and not mutual.
 */
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewCellItem.h"

#include "Classes/BusinessLogic/Models/Protocols/QVTagCloudItem.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewCell.h"
#include "Platform/UI/CollectionView.h"

std::string QVTagCloudSubmoduleBaseCollectionViewCellItem::cellReuseIdentifier() {
    // Registration and dequeuing both take the identifier from here, so they cannot drift apart.
    return "QVTagCloudSubmoduleBaseCollectionViewCell";
}

platform::Size QVTagCloudSubmoduleBaseCollectionViewCellItem::sizeForCollectionViewLayoutIndexPath(
    platform::CollectionView&, platform::CollectionViewLayout&, const platform::IndexPath&) {
    // Without a tag or a name the chip is just its padding, 32 by 40.
    return QVTagCloudSubmoduleBaseCollectionViewCell::sizeWithText(
        object ? object->getName().value_or("") : "");
}

std::shared_ptr<platform::CollectionViewCell>
QVTagCloudSubmoduleBaseCollectionViewCellItem::cellForCollectionViewIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    auto cell = collectionView.dequeueReusableCellWithReuseIdentifierForIndexPath(
        cellReuseIdentifier(), indexPath);
    // Brings the collection view's own selection in line with the tag, not just the chip's look.
    // The deselect branch matters as well: without it a selection left from earlier could outlive
    // the tag's.
    if (object && object->isSelected())
        collectionView.selectItemAtIndexPathAnimatedScrollPosition(indexPath, false, 0);
    else
        collectionView.deselectItemAtIndexPathAnimated(indexPath, false);
    return cell;
}

void QVTagCloudSubmoduleBaseCollectionViewCellItem::registerCellForCollectionView(
    platform::CollectionView& collectionView) {
    collectionView
        .registerClassForCellWithReuseIdentifier<QVTagCloudSubmoduleBaseCollectionViewCell>(
            cellReuseIdentifier());
}

void QVTagCloudSubmoduleBaseCollectionViewCellItem::configureCellAtIndexPath(
    const std::shared_ptr<platform::CollectionViewCell>& cell,
    const platform::IndexPath& indexPath) {
    KVBCollectionViewCellItem::configureCellAtIndexPath(cell, indexPath);
    auto chip = std::dynamic_pointer_cast<QVTagCloudSubmoduleBaseCollectionViewCell>(cell);
    // A cell of another class gets only the base configuration.
    if (!chip) return;
    chip->setText(object ? object->getName().value_or("") : "");
    // Each flag is written whether true or false, because a reused cell still carries the state of
    // the tag it showed before.
    chip->setMutual(object && object->isMutual());
    chip->setHighlighted(object && object->isMutual());
    chip->setSelected(object && object->isSelected());
}

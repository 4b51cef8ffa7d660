/*
 * Holds the data of one photo slot and applies it to whichever reusable cell the collection view
 * hands over. Registration and dequeuing use the same identifier, and registration has to come
 * first. Configuration then sets the mask colour and picks the image or the URL.
 */
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileImageCollectionViewCellItem.h"

#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileImageCollectionViewCell.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"

std::string QVChatProfileImageCollectionViewCellItem::cellReuseIdentifier() {
    return "QVChatProfileImageCollectionViewCell";
}

platform::Size QVChatProfileImageCollectionViewCellItem::sizeForCollectionViewLayoutIndexPath(
    platform::CollectionView& collectionView, platform::CollectionViewLayout&,
    const platform::IndexPath& indexPath) {
    const auto size = collectionView.bounds().size;
    // A lone photo takes the whole stack; otherwise both sides are halved, so an 80 by 80 stack
    // gives 40 by 40 slots.
    if (collectionView.numberOfItemsInSection(indexPath.section) <= 1) return size;
    return {size.width / 2, size.height / 2};
}

std::shared_ptr<platform::CollectionViewCell>
QVChatProfileImageCollectionViewCellItem::cellForCollectionViewIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    return collectionView.dequeueReusableCellWithReuseIdentifierForIndexPath(cellReuseIdentifier(),
                                                                             indexPath);
}

void QVChatProfileImageCollectionViewCellItem::registerCellForCollectionView(
    platform::CollectionView& collectionView) {
    collectionView.registerClassForCellWithReuseIdentifier<QVChatProfileImageCollectionViewCell>(
        cellReuseIdentifier());
}

void QVChatProfileImageCollectionViewCellItem::configureCellAtIndexPath(
    const std::shared_ptr<platform::CollectionViewCell>& cell, const platform::IndexPath&) {
    auto photo = std::dynamic_pointer_cast<QVChatProfileImageCollectionViewCell>(cell);
    // A cell of another class is left untouched.
    if (!photo) return;
    photo->setMaskColor(maskColor);
    if (image) {
        // A reused cell may still be loading a photo for its former item. Cancelling first keeps
        // that late result from replacing the image set here.
        platform::ImageLoader::shared().cancelCurrentImageLoad(photo->imageView());
        photo->imageView()->setImage(image);
        return;
    }
    // The URL may be empty, in which case the placeholder is what remains on show.
    platform::ImageLoader::shared().setImageWithURL(
        photo->imageView(), imageURL, platform::Image::imageNamed(kPlaceholderImageName));
}

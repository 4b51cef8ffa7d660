/*
 * Connects one person to the cell that shows them: it registers the cell class, gives the size,
 * dequeues a cell and fills it. Registration has to come before the first dequeue, and both use
 * the same identifier. Cells are reused, so filling one writes each image and text again, even
 * when the person or the value is absent.
 */
#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleSubmoduleBaseCollectionViewCellItem.h"

#include "Classes/BusinessLogic/Models/Protocols/QVPeopleModuleProfile.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVProfileView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleCollectionViewCell.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Label.h"

std::string QVPeopleSubmoduleBaseCollectionViewCellItem::cellReuseIdentifier() {
    return "QVPeopleCollectionViewCell";
}

platform::Size QVPeopleSubmoduleBaseCollectionViewCellItem::sizeForCollectionViewLayoutIndexPath(
    platform::CollectionView&, platform::CollectionViewLayout&, const platform::IndexPath&) {
    return {kWidth, kHeight};
}

std::shared_ptr<platform::CollectionViewCell>
QVPeopleSubmoduleBaseCollectionViewCellItem::cellForCollectionViewIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    // The cell may still show an earlier person; configureCellAtIndexPath replaces that content.
    return collectionView.dequeueReusableCellWithReuseIdentifierForIndexPath(cellReuseIdentifier(),
                                                                             indexPath);
}

void QVPeopleSubmoduleBaseCollectionViewCellItem::registerCellForCollectionView(
    platform::CollectionView& collectionView) {
    collectionView.registerClassForCellWithReuseIdentifier<QVPeopleCollectionViewCell>(
        cellReuseIdentifier());
}

void QVPeopleSubmoduleBaseCollectionViewCellItem::configureCellAtIndexPath(
    const std::shared_ptr<platform::CollectionViewCell>& cell, const platform::IndexPath&) {
    auto card = std::dynamic_pointer_cast<QVPeopleCollectionViewCell>(cell);
    // A null cell or a cell of another class is left as it is.
    if (!card) return;
    // The call is made even without a URL, since skipping it would leave the previous person's
    // photo in a reused cell.
    card->profileView->avatarImageView()->setImageWithURL(
        object ? object->getProfileImageURL().optional() : std::nullopt,
        platform::Image::imageNamed(kPlaceholderImageName));
    // Unlike the photo, the badge is given no placeholder.
    card->profileView->firmLogoImageView()->setImageWithURL(
        object ? object->getProfileFirmLogoURL().optional() : std::nullopt);
    // A missing name still overwrites the label, so the text of the cell's last use does not stay.
    card->nameLabel->setText(object ? object->getProfileName().value_or("") : "");
    card->descriptionLabel->setText(object ? object->getProfileJobTitle().value_or("") : "");
    card->bottomLabel->setText(platform::uppercaseString(QVLocalizedString("View")));
    // The labels are measured in layoutSubviews, so new texts need a new layout pass to get the
    // right heights.
    card->setNeedsLayout();
}

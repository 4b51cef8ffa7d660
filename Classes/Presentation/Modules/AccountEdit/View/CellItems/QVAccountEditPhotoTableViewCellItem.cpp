/*
 * Fills the photo row and passes its taps on to the host. The table gets its cell by the reuse
 * identifier registered here, then configureCell chooses the picture and makes this item the
 * cell's delegate.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditPhotoTableViewCellItem.h"

#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditPhotoTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountImageView.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/TableView.h"

std::string QVAccountEditPhotoTableViewCellItem::cellReuseIdentifier() {
    return "QVAccountEditPhotoTableViewCell";
}

double QVAccountEditPhotoTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight + additionalBottomGap;
}

std::shared_ptr<platform::TableViewCell>
QVAccountEditPhotoTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVAccountEditPhotoTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVAccountEditPhotoTableViewCell>(
        cellReuseIdentifier());
}

void QVAccountEditPhotoTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVAccountEditBaseTableViewCellItem::configureCell(cell);
    auto row = std::dynamic_pointer_cast<QVAccountEditPhotoTableViewCell>(cell);
    if (!row) return;
    const auto& photo = row->photoImageView();
    if (image) {
        // A reused cell may still be loading an earlier address; without the cancel, that download
        // could finish later and replace the picked picture.
        platform::ImageLoader::shared().cancelCurrentImageLoad(photo);
        photo->setImage(image);
    } else {
        platform::ImageLoader::shared().setImageWithURL(photo, imageURL);
    }
    // weakSelf relies on shared_from_this, so the item must be owned by a shared_ptr before it is
    // configured.
    row->setDelegate(weakSelf<QVAccountEditPhotoTableViewCellItem>());
    // Laid out at once, so the round photo and its ring are in place without waiting for the next
    // pass.
    row->setNeedsLayout();
    row->layoutIfNeeded();
}

void QVAccountEditPhotoTableViewCellItem::accountEditPhotoTableViewCellDidSelectImage(
    QVAccountEditPhotoTableViewCell&) {
    if (photoSelectedBlock) photoSelectedBlock();
}

/*
 * Shows the member's photo as a circle with a ring, centred in the row, and reports taps on it.
 * The constructor builds the view, the first setDelegate call attaches the tap, and each layout
 * pass reshapes the circle and ring.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditPhotoTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditPhotoTableViewCellDelegate.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountImageView.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/TapGestureRecognizer.h"

QVAccountEditPhotoTableViewCell::QVAccountEditPhotoTableViewCell(platform::TableViewCellStyle style,
                                                                 std::string reuseIdentifier)
    : QVAccountEditBaseTableViewCell(style, std::move(reuseIdentifier)),
      photoImageView_(QVEditAccountImageView::create()) {
    // Image views ignore touches by default, so the tap recognizer would never fire without this.
    photoImageView_->setUserInteractionEnabled(true);
    // Needed for the rounded corners to cut the picture itself.
    photoImageView_->setClipsToBounds(true);
    contentView()->addSubview(photoImageView_);
}

void QVAccountEditPhotoTableViewCell::setDelegate(
    std::weak_ptr<QVAccountEditPhotoTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
    // The tap is attached here because shared_from_this cannot be used in the constructor. The
    // flag keeps it to one recognizer: the cell gets a delegate each time it is configured, and a
    // second recognizer would report a tap twice.
    if (connected_) return;
    connected_ = true;
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    tap->addTarget(std::static_pointer_cast<QVAccountEditPhotoTableViewCell>(shared_from_this()),
                   "photoImageViewTapped:", &QVAccountEditPhotoTableViewCell::photoImageViewTapped);
    photoImageView_->addGestureRecognizer(tap);
}

void QVAccountEditPhotoTableViewCell::layoutSubviews() {
    QVAccountEditBaseTableViewCell::layoutSubviews();
    Frame::setSize(*photoImageView_, {kPhotoSize, kPhotoSize});
    // Half the side of a square turns it into a circle.
    photoImageView_->layer()->setCornerRadius(kPhotoSize / 2);
    photoImageView_->setNeedsLayout();
    // The photo is laid out first, as the ring's frame is read right after.
    photoImageView_->layoutIfNeeded();
    const auto& ring = photoImageView_->borderLayer();
    // The path is in the ring's own coordinates, so it starts at zero whatever the layer's
    // position.
    const platform::Rect ringBounds = {{0, 0}, ring->frame().size};
    ring->setPath(
        platform::BezierPath::pathWithRoundedRect(ringBounds, ringBounds.size.height / 2));
    const platform::Rect content = contentView()->bounds();
    // The centre follows the whole content height: at 320 by 144 it is (160, 72).
    photoImageView_->setCenter({content.size.width / 2, content.size.height / 2});
}

void QVAccountEditPhotoTableViewCell::photoImageViewTapped(
    const std::shared_ptr<platform::GestureRecognizer>&) {
    if (auto listener = delegate()) listener->accountEditPhotoTableViewCellDidSelectImage(*this);
}

/*
 * Shows a photo that looks round because a shape layer paints over its corners. The shape is a
 * sublayer above the picture, not a clipping mask, so its fill has to match the surface behind the
 * cell. Layout keeps the image view and the shape's hole in step.
 */
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileImageCollectionViewCell.h"

#include "Classes/Presentation/Categories/CAShapeLayer+CornerRaduisMask.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"

#include <algorithm>

QVChatProfileImageCollectionViewCell::QVChatProfileImageCollectionViewCell()
    : imageView_(std::make_shared<platform::ImageView>()),
      maskLayer_(CornerRaduisMask::cornerRaduisMaskLayer()) {
    imageView_->setClipsToBounds(true);
    imageView_->setContentMode(platform::ContentMode::ScaleAspectFill);
    imageView_->layer()->addSublayer(maskLayer_);
    contentView()->addSubview(imageView_);
}

void QVChatProfileImageCollectionViewCell::setMaskColor(const platform::Color& color) {
    maskColor_ = color;
    maskLayer_->setFillColor(color);
}

void QVChatProfileImageCollectionViewCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // The clamp to zero keeps a cell smaller than both margins from getting a negative size. A 40
    // by 40 cell gives a 36 by 36 photo at (2, 2), a hole radius of 18 and a mask frame starting
    // at (-2, -2), as the mask lives in the image view's coordinates.
    imageView_->setFrame({kInset, kInset, std::max(0.0, size.width - 2 * kInset),
                          std::max(0.0, size.height - 2 * kInset)});
    // The mask covers the whole cell so that its hole lies exactly over the image view.
    CornerRaduisMask::setFrameWithCornerRaduisRoundInsets(
        *maskLayer_, {-kInset, -kInset, size.width, size.height},
        imageView_->frame().size.width / 2, {kInset, kInset, kInset, kInset});
}

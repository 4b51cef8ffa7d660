/*
 * Composes a round avatar and a framed logo badge from two image views and three shape layers.
 * create() builds the tree once, and its order sets what covers what. layoutSubviews() then
 * derives each frame and path from the bounds, working from the avatar to the logo and from the
 * logo to its frame, since each later step reads a frame set by an earlier one.
 */
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVProfileView.h"

#include "Classes/Presentation/Categories/CAShapeLayer+CornerRaduisMask.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"

std::shared_ptr<QVProfileView> QVProfileView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVProfileView>();
    view->setFrame(frame);
    view->avatarImageView_ = QVFeedImageView::create();
    view->avatarImageView_->imageView()->setContentMode(platform::ContentMode::ScaleAspectFit);
    view->avatarImageView_->placeHolderIconImageView()->setContentMode(
        platform::ContentMode::ScaleAspectFit);
    view->avatarImageView_->setClipsToBounds(true);
    view->addSubview(view->avatarImageView_);
    view->avatarMaskLayer_ = CornerRaduisMask::cornerRaduisMaskLayer();
    // Added as a sublayer of the avatar's own layer, so its path is set in the avatar's
    // coordinates.
    view->avatarImageView_->layer()->addSublayer(view->avatarMaskLayer_);
    view->firmLogoImageView_ = QVFeedImageView::create();
    view->firmLogoImageView_->imageView()->setContentMode(platform::ContentMode::ScaleAspectFit);
    view->firmLogoImageView_->setClipsToBounds(true);
    view->addSubview(view->firmLogoImageView_);
    view->firmBorderLayer_ = CornerRaduisMask::cornerRaduisMaskLayer();
    // Comes after both image views, so the frame is drawn over the logo's edge.
    view->layer()->addSublayer(view->firmBorderLayer_);
    view->firmStrokeLayer_ = std::make_shared<platform::ShapeLayer>();
    view->firmStrokeLayer_->setStrokeColor(ApplicationColors::qv_imagePlaceholderColor());
    view->firmStrokeLayer_->setFillColor(platform::Color::clearColor());
    view->firmStrokeLayer_->setLineWidth(1);
    view->firmBorderLayer_->addSublayer(view->firmStrokeLayer_);
    return view;
}

void QVProfileView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    Frame::setMargins(*avatarImageView_,
                      {kAvatarMargin, kAvatarMargin, kAvatarMargin, kAvatarMargin});
    // Half the width as radius makes a circle when the view is square: in a 64 by 64 view the
    // avatar is 56 wide and the radius is 28.
    CornerRaduisMask::setFrameWithCornerRaduisRoundInsets(
        *avatarMaskLayer_, avatarImageView_->bounds(), Frame::width(*avatarImageView_) / 2, {});

    // Each size is set before the edge that depends on it, because the right and bottom edges are
    // placed for a fixed width and height.
    Frame::setWidth(*firmLogoImageView_, kLogoSide);
    Frame::setRightForFixedWidth(*firmLogoImageView_, b.size.width);
    Frame::setHeight(*firmLogoImageView_, kLogoSide);
    Frame::setBottomForFixedHeight(*firmLogoImageView_, b.size.height);

    // The frame reaches outside the logo: 24 grows to 28 a side, so it extends 2 past this view's
    // right and bottom edges.
    firmBorderLayer_->setFrame(firmLogoImageView_->frame().insetBy(-kFrameWidth, -kFrameWidth));
    const platform::Rect border = firmBorderLayer_->bounds();
    const platform::Rect inner{kFrameWidth, kFrameWidth, border.size.width - 2 * kFrameWidth,
                               border.size.height - 2 * kFrameWidth};
    platform::BezierPath ring = platform::BezierPath::pathWithRoundedRect(border, 4);
    ring.appendPath(platform::BezierPath::pathWithRoundedRect(inner, kFrameWidth));
    // The inner rectangle lies within the outer one, so the even-odd rule leaves it unfilled and
    // the logo shows through the hole.
    ring.setUsesEvenOddFillRule(true);
    firmBorderLayer_->setPath(ring);
    // The stroke layer is a child of the border layer, hence the border's bounds and not its
    // frame. Its line follows the inner edge of the ring.
    firmStrokeLayer_->setFrame(border);
    firmStrokeLayer_->setPath(platform::BezierPath::pathWithRoundedRect(inner, kFrameWidth));
}

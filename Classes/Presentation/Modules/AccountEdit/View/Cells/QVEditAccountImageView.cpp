/*
 * Assembles an image view with a half-transparent black overlay that carries an edit icon and a
 * dashed ring, and keeps these parts fitted to its bounds. create builds and links the parts once;
 * layoutSubviews then uses them without null checks, so a view made in another way must not be
 * laid out.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountImageView.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/ShapeLayer.h"

std::shared_ptr<QVEditAccountImageView> QVEditAccountImageView::create() {
    auto view = std::make_shared<QVEditAccountImageView>();
    view->overlayView_ = std::make_shared<platform::View>();
    view->overlayView_->setBackgroundColor(platform::Color::blackColor().withAlpha(0.5));
    view->addSubview(view->overlayView_);
    view->iconImageView_ =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("iconEditPhoto"));
    view->overlayView_->addSubview(view->iconImageView_);
    view->borderLayer_ = std::make_shared<platform::ShapeLayer>();
    view->borderLayer_->setStrokeColor(platform::Color::whiteColor());
    view->borderLayer_->setFillColor(platform::Color::clearColor());
    view->borderLayer_->setLineWidth(1);
    view->borderLayer_->setLineJoin(platform::ShapeLayer::LineJoin::Round);
    // Dashes of 7 points alternate with gaps of 7.
    view->borderLayer_->setLineDashPattern({7, 7});
    // The ring belongs to the overlay's layer, so it moves and hides together with the overlay.
    view->overlayView_->layer()->addSublayer(view->borderLayer_);
    return view;
}

void QVEditAccountImageView::layoutSubviews() {
    platform::ImageView::layoutSubviews();
    overlayView_->setFrame(bounds());
    // The icon takes its natural size before it is centred, because setting the centre moves a
    // view without resizing it.
    iconImageView_->sizeToFit();
    iconImageView_->setCenter(
        {overlayView_->bounds().size.width / 2, overlayView_->bounds().size.height / 2});
    const platform::Rect ring = overlayView_->bounds();
    // Insets the ring by 4 points on each side: an 80-point square view gives a ring layer at 4, 4
    // that is 72 wide and 72 high.
    borderLayer_->setFrame({ring.origin.x + kRingInset, ring.origin.y + kRingInset,
                            ring.size.width - 2 * kRingInset, ring.size.height - 2 * kRingInset});
}

/*
 * Lays a translucent overlay with a loader ring above it and passes settings on to whichever of
 * the two draws them. The values are also kept here, and the getters answer from these copies, so
 * a change made directly on a child view does not show in them. Layout stretches the overlay and
 * centres the ring.
 */
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"

QVLoaderView::QVLoaderView(const platform::Rect& frame)
    : platform::View(frame), overlayView_(std::make_shared<platform::View>()),
      loaderView_(std::make_shared<KVBLoaderView>()),
      overlayColor_(platform::Color::whiteColor().withAlpha(0.75)),
      fillColor_(ApplicationColors::qv_darkSkyBlueColor()) {
    overlayView_->setBackgroundColor(overlayColor_);
    // Added before the ring, so that the overlay lies beneath it and does not veil it.
    addSubview(overlayView_);
    Frame::setSize(*loaderView_, circleSize_);
    loaderView_->fillColor = fillColor_;
    loaderView_->circleColor = circleColor_;
    addSubview(loaderView_);
}

void QVLoaderView::setLineWidth(double lineWidth) {
    lineWidth_ = lineWidth;
    loaderView_->setLineWidth(lineWidth);
}

void QVLoaderView::setAnimationDuration(double duration) {
    animationDuration_ = duration;
    loaderView_->animationDuration = duration;
}

// Sizing the ring does not centre it again; the forced layout pass does that before the method
// returns.
void QVLoaderView::setCircleSize(platform::Size size) {
    circleSize_ = size;
    Frame::setSize(*loaderView_, size);
    setNeedsLayout();
    layoutIfNeeded();
}

void QVLoaderView::setOverlayColor(const platform::Color& color) {
    overlayColor_ = color;
    overlayView_->setBackgroundColor(color);
}

void QVLoaderView::setCircleColor(const platform::Color& color) {
    circleColor_ = color;
    loaderView_->circleColor = color;
}

void QVLoaderView::setFillColor(const platform::Color& color) {
    fillColor_ = color;
    loaderView_->fillColor = color;
}

void QVLoaderView::startAnimating() {
    loaderView_->startAnimating();
}

void QVLoaderView::stopAnimating() {
    loaderView_->stopAnimating();
}

bool QVLoaderView::isAnimating() const {
    return loaderView_->isAnimating();
}

void QVLoaderView::layoutSubviews() {
    platform::View::layoutSubviews();
    // The overlay takes the bounds, not the frame, because it is placed in this view's own
    // coordinates and has to start at its origin.
    overlayView_->setFrame(bounds());
    Frame::centerHorizontaly(*loaderView_);
    Frame::centerVerticaly(*loaderView_);
}

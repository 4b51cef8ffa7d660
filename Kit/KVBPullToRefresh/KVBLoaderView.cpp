/*
 * Draws a ring and an arc once per layout and then turns only the subview that carries the arc.
 * startAnimating makes the display link and registers with the visibility watch, which pauses and
 * resumes the link; each frame then reaches onAnimationTimer, which moves the rotation on through
 * setRotation. stopAnimating undoes the registration, pauses the link and resets the angle, but
 * keeps the link for the next start.
 */
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"

#include "Platform/Foundation/DisplayLink.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/VisibilityWatch.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kLoaderSide = 24;

} // namespace

KVBLoaderView::KVBLoaderView() : KVBLoaderView(platform::Rect::zero()) {}

KVBLoaderView::KVBLoaderView(const platform::Rect& frame)
    : View(frame), mainSubview_(std::make_shared<platform::View>()) {
    mainSubview_->setBackgroundColor(platform::Color::clearColor());
    addSubview(mainSubview_);
}

KVBLoaderView::~KVBLoaderView() {
    // Unregisters by plain pointer, since no shared_ptr to the loader can be had in its
    // destructor.
    platform::VisibilityWatch::shared().unwatch(this);
    if (animationTimer_) animationTimer_->invalidate();
}

void KVBLoaderView::setLineWidth(double lineWidth) {
    lineWidth_ = lineWidth;
    setNeedsLayout();
}

void KVBLoaderView::setRotation(double rotation) {
    // Whole turns are taken off so that the angle does not grow without end: 6.30 becomes about
    // 0.017. Negative angles are kept as they are.
    while (rotation >= kTwoPi)
        rotation -= kTwoPi;
    rotation_ = rotation;
    mainSubview_->setTransform(platform::AffineTransform::makeRotation(rotation));
}

void KVBLoaderView::startAnimating() {
    QV_ASSERT_MAIN_THREAD();
    // The link is made on first use: it needs the loader in its shared_ptr to hold it weakly.
    if (!animationTimer_) {
        animationTimer_ = platform::DisplayLink::displayLinkWithTarget(
            std::static_pointer_cast<KVBLoaderView>(sharedView()),
            &KVBLoaderView::onAnimationTimer);
        // Paused before it joins the run loop, so no frame arrives until the visibility watch
        // reports the loader as shown.
        animationTimer_->setPaused(true);
        animationTimer_->addToRunLoop();
    }
    // A second start must not register with the watch again.
    if (animating_) return;
    animating_ = true;
    // Frames are asked for only while the loader can be seen: a loader hidden, scrolled away or
    // on a screen that is not shown would wake the device sixty times a second for nothing.
    platform::VisibilityWatch::shared().watch(
        sharedView(), [link = std::weak_ptr<platform::DisplayLink>(animationTimer_)](bool shown) {
            if (auto timer = link.lock()) timer->setPaused(!shown);
        });
}

void KVBLoaderView::stopAnimating() {
    animating_ = false;
    platform::VisibilityWatch::shared().unwatch(this);
    // There may be no link yet: hiding a loader that was never started also comes through here.
    if (animationTimer_) animationTimer_->setPaused(true);
    setRotation(0);
}

bool KVBLoaderView::isAnimating() const {
    return animating_;
}

void KVBLoaderView::onAnimationTimer(platform::DisplayLink& link) {
    // The step follows the frame's length, so the speed does not depend on the frame rate: 1/60 s
    // at a duration of 1 s gives 6 degrees.
    setRotation(rotation_ + kTwoPi * link.duration() / animationDuration);
}

void KVBLoaderView::setHidden(bool hidden) {
    View::setHidden(hidden);
    if (hidden) stopAnimating();
}

void KVBLoaderView::sizeToFit() {
    setBounds({bounds().origin, {kLoaderSide, kLoaderSide}});
}

void KVBLoaderView::layoutSubviews() {
    const platform::Rect area = bounds();
    const double width = area.width();
    const double height = area.height();
    // Bounds and centre are set instead of the frame because the subview may be rotated, and the
    // frame of a rotated view is the box around it.
    mainSubview_->setBounds({0, 0, width, height});
    mainSubview_->setCenter({width / 2, height / 2});
    const double side = std::min(width, height);
    const double radius = side / 2;
    // A stroke lies half on each side of its path, so both paths move in by half a line to stay
    // within the bounds. With a side of 24 and a line of 1 the ring is 23 across and the arc's
    // radius 11.5.
    const double half = lineWidth_ / 2;
    const auto ring = platform::BezierPath::pathWithOvalInRect(
        {width / 2 - radius + half, height / 2 - radius + half, side - lineWidth_,
         side - lineWidth_});
    // From -90 to 225 degrees, clockwise, which leaves a gap of 45 degrees.
    const auto arc = platform::BezierPath::pathWithArcCenter({width / 2, height / 2}, radius - half,
                                                             -std::numbers::pi / 2,
                                                             5 * std::numbers::pi / 4, true);
    // Both layers are made together, so testing one is enough.
    if (!circleLayer_) {
        backCircleLayer_ = std::make_shared<platform::ShapeLayer>();
        backCircleLayer_->setStrokeColor(circleColor);
        backCircleLayer_->setFillColor(std::nullopt);
        backCircleLayer_->setLineWidth(lineWidth_);
        // The ring goes on the loader's own layer, outside the turning subview.
        layer()->addSublayer(backCircleLayer_);
        circleLayer_ = std::make_shared<platform::ShapeLayer>();
        circleLayer_->setLineCap(platform::ShapeLayer::LineCap::Round);
        circleLayer_->setStrokeColor(fillColor);
        circleLayer_->setFillColor(std::nullopt);
        circleLayer_->setLineWidth(lineWidth_);
        mainSubview_->layer()->addSublayer(circleLayer_);
    }
    backCircleLayer_->setPath(ring);
    circleLayer_->setPath(arc);
    backCircleLayer_->setFrame(mainSubview_->bounds());
    circleLayer_->setFrame(mainSubview_->bounds());
}

std::string KVBLoaderView::describe() const {
    return View::describe() + (isAnimating() ? " spinning" : " still");
}

/*
 * Shows a veil, a circle and a check mark as three layers over a host view, and reports when the
 * drawing stops. showAnimatedFromView() attaches the view, stores the completion and starts the
 * animations; the veil and circle fade in while the longer check-mark stroke runs, and only that
 * stroke leads to the completion. layoutSubviews() supplies the paths. The layers are held weakly,
 * so they must stay in the layer tree for as long as the view is used.
 */
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSuccessView.h"

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/LayerAnimation.h"
#include "Platform/UI/ShapeLayer.h"

#include <algorithm>
#include <numbers>

namespace {

std::shared_ptr<platform::ShapeLayer> successViewStrokeLayer() {
    auto layer = std::make_shared<platform::ShapeLayer>();
    layer->setLineWidth(QVSuccessView::kLineWidth);
    layer->setStrokeColor(platform::Color::blackColor());
    layer->setFillColor(platform::Color::clearColor());
    return layer;
}

platform::LayerAnimation successViewAnimation(std::string keyPath, double to, double duration) {
    platform::LayerAnimation animation;
    animation.keyPath = std::move(keyPath);
    animation.fromValue = 0;
    animation.toValue = to;
    animation.duration = duration;
    return animation;
}

} // namespace

QVSuccessView::QVSuccessView(const platform::Rect& frame) : platform::View(frame) {
    // Local shared pointers keep the layers alive until the layer tree owns them; the members
    // assigned below are only weak.
    auto overlay = std::make_shared<platform::Layer>();
    overlay->setBackgroundColor(platform::Color::whiteColor());
    overlay->setOpacity(kOverlayOpacity);
    auto checkmark = successViewStrokeLayer();
    checkmark->setLineCap(platform::ShapeLayer::LineCap::Round);
    auto circle = successViewStrokeLayer();
    layer()->addSublayer(overlay);
    layer()->addSublayer(checkmark);
    layer()->addSublayer(circle);
    overlayLayer_ = overlay;
    checkmarkLayer_ = checkmark;
    circleLayer_ = circle;
}

void QVSuccessView::setTintColor(std::optional<platform::Color> color) {
    platform::View::setTintColor(color);
    circleLayer()->setStrokeColor(color);
    checkmarkLayer()->setStrokeColor(color);
}

// The radius is half the height. For a 64 by 40 rectangle at the origin the path starts at x = 64
// - 12 = 52, which is the centre 32 plus the radius 20, so the arc begins there without a joining
// line.
platform::BezierPath QVSuccessView::circleLayerPathForRect(const platform::Rect& rect) {
    const double w = rect.size.width;
    const double h = rect.size.height;
    const double startX = rect.maxX() - (w > h ? (w - h) / 2 : 0);
    platform::BezierPath path;
    path.moveToPoint({startX, rect.midY()});
    path.addArcWithCenter(rect.center(), h / 2, 0, 2 * std::numbers::pi, false);
    return path;
}

// Runs from the middle of the left edge down to the bottom, then up to the top-right corner. For
// 28 by 18 at the origin: (0,9), (9.24,18), (28,0).
platform::BezierPath QVSuccessView::checkmarkLayerPathForRect(const platform::Rect& rect) {
    platform::BezierPath path;
    path.moveToPoint({rect.minX(), rect.midY()});
    path.addLineToPoint({rect.minX() + 0.33 * rect.size.width, rect.maxY()});
    path.addLineToPoint({rect.maxX(), rect.minY()});
    return path;
}

void QVSuccessView::showAnimatedFromView(const std::shared_ptr<platform::View>& view,
                                         std::function<void()> completion) {
    view->addSubview(sharedView());
    setFrame(view->bounds());
    animationCompletion = std::move(completion);
    // The fade ends at the opacity the veil already has, so there is no jump when the animation is
    // over.
    overlayLayer()->addAnimation(successViewAnimation("opacity", kOverlayOpacity, 0.2),
                                 "circleAnimation");
    circleLayer()->addAnimation(successViewAnimation("opacity", 1, 0.2), "circleAnimation");
    platform::LayerAnimation stroke = successViewAnimation("strokeEnd", 1, 0.5);
    stroke.timingFunction = platform::MediaTimingFunction::withControlPoints(0.25, 0.1, 0.25, 1.0);
    // The callback is stored with an animation on this view's own layer; a strong pointer in it
    // would make the view keep itself alive.
    std::weak_ptr<platform::View> weak = sharedView();
    stroke.didStop = [weak](bool finished) {
        if (auto self = std::static_pointer_cast<QVSuccessView>(weak.lock()))
            self->animationDidStop(finished);
    };
    checkmarkLayer()->addAnimation(std::move(stroke), "checkmarkAnimation");
}

// The completion is not cleared after the call, so it and what it captures stay until another one
// replaces it.
void QVSuccessView::animationDidStop(bool) {
    if (animationCompletion) animationCompletion();
}

void QVSuccessView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    overlayLayer()->setFrame(b);
    // Both sides are capped separately. Bounds of 320 by 480 give a centred 64 by 64 circle and a
    // 28 by 18 check mark.
    const double w = std::min(b.size.width, kMaximumCircleSide);
    const double h = std::min(b.size.height, kMaximumCircleSide);
    const platform::Rect circle{b.midX() - w / 2, b.midY() - h / 2, w, h};
    circleLayer()->setPath(circleLayerPathForRect(circle));
    const double checkWidth = 0.4375 * w;
    const double checkHeight = 0.28125 * h;
    checkmarkLayer()->setPath(checkmarkLayerPathForRect(
        {b.midX() - checkWidth / 2, b.midY() - checkHeight / 2, checkWidth, checkHeight}));
}

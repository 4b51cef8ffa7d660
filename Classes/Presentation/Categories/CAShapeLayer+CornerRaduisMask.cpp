/*
 * Builds the overlay in two parts: a layer with fixed colours and fill rule, then a frame and path
 * that callers set again whenever the geometry changes.
 */
#include "Classes/Presentation/Categories/CAShapeLayer+CornerRaduisMask.h"

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/ShapeLayer.h"

using platform::BezierPath;
using platform::Color;
using platform::EdgeInsets;
using platform::Rect;
using platform::ShapeLayer;

namespace CornerRaduisMask {

namespace {

constexpr double kBleed = 2;

} // namespace

std::shared_ptr<ShapeLayer> cornerRaduisMaskLayer() {
    auto layer = std::make_shared<ShapeLayer>();
    // Under the even-odd rule the area inside both the outer rectangle and the hole counts twice
    // and stays unfilled.
    layer->setFillRule(ShapeLayer::FillRule::EvenOdd);
    layer->setBackgroundColor(Color::clearColor());
    layer->setFillColor(Color::whiteColor());
    layer->setActions({{"fillColor", std::nullopt}});
    return layer;
}

void setFrameWithCornerRaduisRoundInsets(ShapeLayer& layer, const Rect& frame, double cornerRaduis,
                                         const EdgeInsets& roundInsets) {
    // The bottom bleeds by one more bleed than the other edges.
    const Rect outer{frame.origin.x - kBleed, frame.origin.y - kBleed,
                     frame.size.width + 2 * kBleed, frame.size.height + 3 * kBleed};
    layer.setFrame(outer);
    BezierPath path = BezierPath::pathWithRect(outer);
    // The hole is in the layer's own coordinates, which start one bleed outside the frame, hence
    // the added bleed. A 100 by 50 frame with insets of 5 gives a hole at (7, 7) of 90 by 40.
    const Rect hole{roundInsets.left + kBleed, roundInsets.top + kBleed,
                    frame.size.width - roundInsets.left - roundInsets.right,
                    frame.size.height - roundInsets.top - roundInsets.bottom};
    path.appendPath(BezierPath::pathWithRoundedRect(hole, cornerRaduis));
    layer.setPath(path);
}

} // namespace CornerRaduisMask

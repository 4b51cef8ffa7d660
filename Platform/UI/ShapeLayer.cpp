/*
 * Hit-tests a shape layer's fill on a copy of its path, so that the layer's fill rule applies.
 */
#include "Platform/UI/ShapeLayer.h"

namespace platform {

bool ShapeLayer::fillContainsPoint(Point point) const {
    if (!path_ || !fillColor_ || fillColor_->alpha == 0) return false;
    BezierPath filled = *path_;
    filled.setUsesEvenOddFillRule(fillRule_ == FillRule::EvenOdd);
    return filled.containsPoint(point);
}

} // namespace platform

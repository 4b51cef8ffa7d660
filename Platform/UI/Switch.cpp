/*
 * Implements a fixed-size switch that changes its value when tracking ends inside it.
 */
#include "Platform/UI/Switch.h"

namespace platform {

namespace {

constexpr Size kSwitchSize{51, 31};

} // namespace

Switch::Switch() : Switch(Rect::zero()) {}

// Only the frame's origin is used; its size gives way to kSwitchSize.
Switch::Switch(const Rect& frame)
    : Control({frame.origin.x, frame.origin.y, kSwitchSize.width, kSwitchSize.height}) {}

void Switch::setOn(bool on, bool) {
    on_ = on;
}

void Switch::endTracking(Point point) {
    // Read before the base class ends the tracking.
    const bool wasTracking = isTracking();
    Control::endTracking(point);
    if (!wasTracking || !isTouchInside()) return;
    // Flipped before sending, so that handlers read the new value.
    on_ = !on_;
    sendActionsForControlEvents(ControlEvents::ValueChanged);
}

Size Switch::sizeThatFits(Size) const {
    return kSwitchSize;
}

std::string Switch::describe() const {
    return View::describe() + (on_ ? " on" : " off") + stateDescription();
}

} // namespace platform

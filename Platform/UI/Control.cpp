/*
 * Turns touch tracking into control events and delivers them to registered blocks. beginTracking
 * opens a touch, continueTracking follows it, and endTracking or cancelTracking closes it; outside
 * that span the last three do nothing. Each updates the highlight before sending, so a block
 * already sees the new state. Registrations hold their targets weakly, so registering does not
 * keep a target alive.
 */
#include "Platform/UI/Control.h"

#include "Platform/Foundation/QVAssert.h"

#include <algorithm>

namespace platform {

namespace {

bool any(ControlEvents events) {
    return events != ControlEvents::None;
}

ControlEvents without(ControlEvents events, ControlEvents removed) {
    return static_cast<ControlEvents>(static_cast<uint32_t>(events) &
                                      ~static_cast<uint32_t>(removed));
}

} // namespace

Control::Control() : Control(Rect::zero()) {}

Control::Control(const Rect& frame) : View(frame) {}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A disabled control does not stay highlighted; enabling it again does not bring the highlight
    // back.
    if (!enabled) highlighted_ = false;
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
}

void Control::setSelected(bool selected) {
    selected_ = selected;
}

ControlState Control::state() const {
    ControlState state = ControlState::Normal;
    if (highlighted_) state = state | ControlState::Highlighted;
    if (!enabled_) state = state | ControlState::Disabled;
    if (selected_) state = state | ControlState::Selected;
    return state;
}

// The address alone is not enough, because a new object may occupy the address of a destroyed
// target; the expired check tells them apart. A null target matches only registrations made
// without one.
bool Control::isFor(const Registration& registration, const std::shared_ptr<void>& target) {
    if (registration.targetAddress != target.get()) return false;
    return !target || !registration.target.expired();
}

void Control::addTarget(const std::shared_ptr<void>& target, std::string action, Action block,
                        ControlEvents events) {
    QV_ASSERT_MAIN_THREAD();
    for (Registration& existing : registrations_) {
        if (isFor(existing, target) && existing.action == action) {
            // Registering the same target and action again widens the events and keeps the first
            // block; the new one is dropped.
            existing.events = existing.events | events;
            return;
        }
    }
    registrations_.push_back({target, target.get(), std::move(action), std::move(block), events});
}

void Control::removeTarget(const std::shared_ptr<void>& target, const std::string& action,
                           ControlEvents events) {
    QV_ASSERT_MAIN_THREAD();
    for (Registration& registration : registrations_) {
        // A null target or an empty action acts as a wildcard here, whereas actionsForTarget takes
        // a null target literally.
        if (target && !isFor(registration, target)) continue;
        if (!action.empty() && registration.action != action) continue;
        registration.events = without(registration.events, events);
    }
    // Removing some events keeps the registration for the others; it goes once none are left.
    std::erase_if(registrations_, [](const Registration& r) { return !any(r.events); });
}

std::vector<std::string> Control::actionsForTarget(const std::shared_ptr<void>& target,
                                                   ControlEvents events) const {
    std::vector<std::string> actions;
    for (const Registration& registration : registrations_) {
        if (isFor(registration, target) && any(registration.events & events))
            actions.push_back(registration.action);
    }
    return actions;
}

void Control::sendActionsForControlEvents(ControlEvents events) {
    QV_ASSERT_MAIN_THREAD();
    // Keeps the control alive while the blocks run, even if one drops the last outside reference.
    // The control must already be owned by a shared_ptr.
    auto self = std::static_pointer_cast<Control>(shared_from_this());
    // Iterating over a copy lets a block add or remove targets; such changes take effect from the
    // next send.
    const auto registrations = registrations_;
    for (const Registration& registration : registrations) {
        if (!any(registration.events & events)) continue;
        // A registration without a target has a null address and still fires; one whose target has
        // died is skipped.
        if (registration.targetAddress && registration.target.expired()) continue;
        registration.block(self);
    }
}

void Control::beginTracking(Point) {
    // As tracking_ is not set here, a touch that starts on a disabled control sends nothing later
    // either.
    if (!enabled_) return;
    tracking_ = true;
    touchInside_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvents::TouchDown);
}

void Control::continueTracking(Point point) {
    if (!tracking_) return;
    const bool inside = pointInside(point);
    ControlEvents event;
    // Compares the new position with the last one: going from inside to outside sends
    // TouchDragExit once, and further moves outside send TouchDragOutside.
    if (inside)
        event = touchInside_ ? ControlEvents::TouchDragInside : ControlEvents::TouchDragEnter;
    else
        event = touchInside_ ? ControlEvents::TouchDragExit : ControlEvents::TouchDragOutside;
    touchInside_ = inside;
    setHighlighted(inside);
    sendActionsForControlEvents(event);
}

void Control::endTracking(Point point) {
    if (!tracking_) return;
    tracking_ = false;
    // Decided by where the touch lifts and not by the last drag, so returning inside at the end
    // still counts as TouchUpInside.
    touchInside_ = pointInside(point);
    setHighlighted(false);
    sendActionsForControlEvents(touchInside_ ? ControlEvents::TouchUpInside
                                             : ControlEvents::TouchUpOutside);
}

void Control::cancelTracking() {
    if (!tracking_) return;
    tracking_ = false;
    touchInside_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvents::TouchCancel);
}

std::string Control::stateDescription() const {
    std::string text;
    if (highlighted_) text += " highlighted";
    if (selected_) text += " selected";
    if (!enabled_) text += " disabled";
    return text;
}

std::string Control::describe() const {
    return View::describe() + stateDescription();
}

} // namespace platform

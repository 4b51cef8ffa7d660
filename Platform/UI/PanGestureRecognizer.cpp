/*
 * Follows the fingers' centre in window coordinates and derives the pan's states, translation and
 * velocity from it. The first touch sets the origin, moves update the point and speed, and lifted
 * fingers end or fail the gesture. Points are converted to a view's coordinates only when asked
 * for.
 */
#include "Platform/UI/PanGestureRecognizer.h"

#include "Platform/UI/Touch.h"

#include <cmath>

namespace platform {

namespace {

bool isActive(GestureRecognizerState state) {
    return state == GestureRecognizerState::Began || state == GestureRecognizerState::Changed;
}

} // namespace

Point PanGestureRecognizer::translationInView(const std::shared_ptr<const View>& view) const {
    return windowPointToView(current_, view) - windowPointToView(origin_, view);
}

void PanGestureRecognizer::setTranslationInView(Point translation,
                                                const std::shared_ptr<const View>& view) {
    // Shifts the origin instead of storing an offset: setting zero puts it at the current point.
    origin_ = windowPointFromView(windowPointToView(current_, view) - translation, view);
}

Point PanGestureRecognizer::velocityInView(const std::shared_ptr<const View>& view) const {
    // Converts both ends of the vector and subtracts, so that the view's own position cancels out.
    return windowPointToView(current_ + velocity_, view) - windowPointToView(current_, view);
}

void PanGestureRecognizer::touchesBegan(const Touches& touches) {
    const auto count = static_cast<int64_t>(activeTouches().size());
    // Equal counts mean that no finger was down before; fingers added later leave the origin
    // alone.
    if (count == static_cast<int64_t>(touches.size())) {
        origin_ = centroidInWindow();
        current_ = origin_;
        velocity_ = {};
        lastTimestamp_ = touches.front()->timestamp();
    }
    if (state() == GestureRecognizerState::Possible && count > maximumNumberOfTouches_)
        setState(GestureRecognizerState::Failed);
}

void PanGestureRecognizer::touchesMoved(const Touches& touches) {
    const Point point = centroidInWindow();
    const double timestamp = touches.front()->timestamp();
    // A move with an unchanged timestamp keeps the old velocity, which avoids dividing by zero.
    if (timestamp > lastTimestamp_) {
        const double elapsed = timestamp - lastTimestamp_;
        velocity_ = {(point.x - current_.x) / elapsed, (point.y - current_.y) / elapsed};
        lastTimestamp_ = timestamp;
    }
    // Must follow the velocity, which needs the previous point.
    current_ = point;
    if (isActive(state())) {
        setState(GestureRecognizerState::Changed);
        return;
    }
    const auto count = static_cast<int64_t>(activeTouches().size());
    const Point moved = current_ - origin_;
    if (count >= minimumNumberOfTouches_ && count <= maximumNumberOfTouches_ &&
        std::hypot(moved.x, moved.y) >= kHysteresis)
        setState(GestureRecognizerState::Began);
}

void PanGestureRecognizer::touchesEnded(const Touches& touches) {
    if (!isActive(state())) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    // The lifted touches still count as active, so they are taken off here.
    const auto remaining = static_cast<int64_t>(activeTouches().size() - touches.size());
    if (remaining < minimumNumberOfTouches_) setState(GestureRecognizerState::Ended);
}

void PanGestureRecognizer::reset() {
    origin_ = {};
    current_ = {};
    velocity_ = {};
    lastTimestamp_ = 0;
}

} // namespace platform

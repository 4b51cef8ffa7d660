/*
 * Recognizes a swipe while the fingers are still moving. The first touches fix a starting centroid
 * and time, and each move is measured against both until the gesture succeeds or fails.
 */
#include "Platform/UI/SwipeGestureRecognizer.h"

#include "Platform/UI/Touch.h"

#include <cmath>

namespace platform {

void SwipeGestureRecognizer::touchesBegan(const Touches& touches) {
    const auto count = static_cast<int64_t>(activeTouches().size());
    // Equal counts mean no finger was down before this event, so a finger added later does not
    // restart the clock.
    if (count == static_cast<int64_t>(touches.size())) {
        start_ = centroidInWindow();
        startTimestamp_ = touches.front()->timestamp();
    }
    if (count > numberOfTouchesRequired_) setState(GestureRecognizerState::Failed);
}

void SwipeGestureRecognizer::touchesMoved(const Touches& touches) {
    if (touches.front()->timestamp() - startTimestamp_ > kMaximumDuration) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    // With too few fingers down the gesture waits instead of failing.
    if (static_cast<int64_t>(activeTouches().size()) != numberOfTouchesRequired_) return;
    if (travelledInAllowedDirection(centroidInWindow() - start_))
        setState(GestureRecognizerState::Recognized);
}

void SwipeGestureRecognizer::touchesEnded(const Touches&) {
    setState(GestureRecognizerState::Failed);
}

bool SwipeGestureRecognizer::travelledInAllowedDirection(Point moved) const {
    // For Right, a move of (40, 15) passes, as 40 >= 30 and 15 <= 20; (40, 25) strays too far.
    const auto along = [](double travel, double across) {
        return travel >= kMinimumDistance && std::abs(across) <= travel / 2;
    };
    using Direction = SwipeGestureRecognizerDirection;
    return (contains(direction_, Direction::Right) && along(moved.x, moved.y)) ||
           (contains(direction_, Direction::Left) && along(-moved.x, moved.y)) ||
           (contains(direction_, Direction::Down) && along(moved.y, moved.x)) ||
           (contains(direction_, Direction::Up) && along(-moved.y, moved.x));
}

} // namespace platform

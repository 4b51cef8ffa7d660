/*
 * Counts taps until enough have been seen, then recognizes; too many or too few fingers, too much
 * movement or too long a pause fails it. `touchesInTap_` grows during one tap and `tapsSeen_`
 * across taps, while the timer runs only between a lift and the next touch.
 */
#include "Platform/UI/TapGestureRecognizer.h"

#include "Platform/Foundation/Timer.h"

#include <cmath>

namespace platform {

void TapGestureRecognizer::touchesBegan(const Touches& touches) {
    stopTimer();
    // All active fingers are new, so this touch opens a tap.
    if (activeTouches().size() == touches.size()) {
        tapStart_ = centroidInWindow();
        touchesInTap_ = 0;
    }
    touchesInTap_ += static_cast<int64_t>(touches.size());
    if (touchesInTap_ > numberOfTouchesRequired_) setState(GestureRecognizerState::Failed);
}

void TapGestureRecognizer::touchesMoved(const Touches&) {
    const Point moved = centroidInWindow() - tapStart_;
    if (std::hypot(moved.x, moved.y) > kAllowableMovement) setState(GestureRecognizerState::Failed);
}

void TapGestureRecognizer::touchesEnded(const Touches& touches) {
    // Other fingers are still down; the tap is judged when the last one lifts.
    if (activeTouches().size() > touches.size()) return;
    if (touchesInTap_ != numberOfTouchesRequired_) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    if (++tapsSeen_ >= numberOfTapsRequired_) {
        setState(GestureRecognizerState::Recognized);
        return;
    }
    // Weak, so a pending timer does not keep the recognizer alive.
    std::weak_ptr<GestureRecognizer> weak = weak_from_this();
    intervalTimer_ = Timer::scheduledTimer(kMaximumTapInterval, false, [weak](Timer&) {
        if (auto self = std::static_pointer_cast<TapGestureRecognizer>(weak.lock()))
            self->intervalDidPass();
    });
}

void TapGestureRecognizer::touchesCancelled(const Touches&) {
    setState(GestureRecognizerState::Failed);
}

void TapGestureRecognizer::reset() {
    stopTimer();
    tapsSeen_ = 0;
    touchesInTap_ = 0;
}

void TapGestureRecognizer::intervalDidPass() {
    intervalTimer_.reset();
    if (state() == GestureRecognizerState::Possible) setState(GestureRecognizerState::Failed);
}

void TapGestureRecognizer::stopTimer() {
    if (intervalTimer_) intervalTimer_->invalidate();
    intervalTimer_.reset();
}

} // namespace platform

/*
 * Recognizes a held press by racing a one-shot timer against finger movement. When exactly the
 * required number of touches is down, the centroid is stored and the timer started. Drifting too
 * far, an extra finger or an early lift stops the timer and fails the gesture; the timer firing
 * first begins it.
 */
#include "Platform/UI/LongPressGestureRecognizer.h"

#include "Platform/Foundation/Timer.h"

#include <cmath>

namespace platform {

void LongPressGestureRecognizer::touchesBegan(const Touches&) {
    if (state() != GestureRecognizerState::Possible) return;
    const auto count = static_cast<int64_t>(activeTouches().size());
    if (count > numberOfTouchesRequired_) {
        stopTimer();
        setState(GestureRecognizerState::Failed);
        return;
    }
    if (count < numberOfTouchesRequired_) return;
    start_ = centroidInWindow();
    // The timer holds only a weak reference, so a pending press does not keep the recognizer
    // alive.
    std::weak_ptr<GestureRecognizer> weak = weak_from_this();
    timer_ = Timer::scheduledTimer(minimumPressDuration_, false, [weak](Timer&) {
        if (auto self = std::static_pointer_cast<LongPressGestureRecognizer>(weak.lock()))
            self->pressDidLast();
    });
}

void LongPressGestureRecognizer::touchesMoved(const Touches&) {
    if (state() == GestureRecognizerState::Possible) {
        const Point moved = centroidInWindow() - start_;
        // Without a timer the required fingers are not all down yet and start_ is not this press's
        // origin. With the default limit of 10, a drift of (6, 8) measures exactly 10 and still
        // passes.
        if (timer_ && std::hypot(moved.x, moved.y) > allowableMovement_) {
            stopTimer();
            setState(GestureRecognizerState::Failed);
        }
        return;
    }
    setState(GestureRecognizerState::Changed);
}

void LongPressGestureRecognizer::touchesEnded(const Touches&) {
    stopTimer();
    setState(state() == GestureRecognizerState::Possible ? GestureRecognizerState::Failed
                                                         : GestureRecognizerState::Ended);
}

void LongPressGestureRecognizer::reset() {
    stopTimer();
}

void LongPressGestureRecognizer::pressDidLast() {
    timer_.reset();
    if (state() == GestureRecognizerState::Possible) setState(GestureRecognizerState::Began);
}

void LongPressGestureRecognizer::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

} // namespace platform

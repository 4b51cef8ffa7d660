/*
 * Ends a vertical drag through two events that may come in either order, the lift of all fingers
 * and a timer started when the drag begins. Whichever comes first sets shouldEndTouches, and the
 * other finds it set and changes the state. With a delay of 0.5, a lift at 0.2 ends the gesture at
 * 0.5, and a lift at 0.8 ends it at 0.8.
 */
#include "Classes/Presentation/Modules/FeedContent/Base/QVTouchGestureRecognizer.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/GestureRecognizerState.h"
#include "Platform/UI/Touch.h"

#include <memory>

using platform::GestureRecognizerState;

QVTouchGestureRecognizer::QVTouchGestureRecognizer() {
    setCancelsTouchesInView(false);
}

void QVTouchGestureRecognizer::touchesMoved(const Touches& touches) {
    platform::GestureRecognizer::touchesMoved(touches);
    if (state() != GestureRecognizerState::Possible || shouldIgnoreTouches) return;
    bool vertical = false;
    // One finger with a changed y is enough; a purely horizontal move leaves the state Possible,
    // so a later vertical one can still begin the gesture.
    for (const auto& touch : touches) {
        if (touch->locationInWindow().y != touch->previousLocationInView(nullptr).y)
            vertical = true;
    }
    if (!vertical) return;
    shouldEndTouches = false;
    setState(GestureRecognizerState::Began);
    const size_t generation = ++generation_;
    std::weak_ptr<QVTouchGestureRecognizer> weak =
        std::static_pointer_cast<QVTouchGestureRecognizer>(shared_from_this());
    platform::DispatchQueue::main()->after(touchEndDelay, [weak, generation] {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        if (self->state() != GestureRecognizerState::Began &&
            self->state() != GestureRecognizerState::Changed)
            return;
        // The fingers lifted before the delay ran out: the gesture ends now.
        if (self->shouldEndTouches)
            self->setState(GestureRecognizerState::Ended);
        else
            self->shouldEndTouches = true;
    });
}

void QVTouchGestureRecognizer::allFingersLifted(const Touches& touches,
                                                GestureRecognizerState final) {
    if (state() == GestureRecognizerState::Possible) return;
    // With two active touches and one lifted, 2 differs from 1 and the gesture goes on.
    if (activeTouches().size() != touches.size()) return;
    if (shouldEndTouches)
        setState(final);
    else
        shouldEndTouches = true;
}

void QVTouchGestureRecognizer::touchesEnded(const Touches& touches) {
    platform::GestureRecognizer::touchesEnded(touches);
    allFingersLifted(touches, GestureRecognizerState::Ended);
}

void QVTouchGestureRecognizer::touchesCancelled(const Touches& touches) {
    // A cancel before the delay has run out only sets the flag, and the timer then finishes the
    // gesture as Ended.
    allFingersLifted(touches, GestureRecognizerState::Cancelled);
    if (state() == GestureRecognizerState::Possible)
        platform::GestureRecognizer::touchesCancelled(touches);
}

void QVTouchGestureRecognizer::reset() {
    // The generation is kept, so numbers held by pending timers are not handed out again.
    shouldEndTouches = false;
}

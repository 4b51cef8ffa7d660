#pragma once

#include "Platform/UI/GestureRecognizer.h"

#include <cstddef>

// Begins at the first vertical finger movement on its view and ends once both the lift of every
// finger and touchEndDelay after the beginning have happened, whichever comes last. It cancels no
// touches and lets every other recognizer work alongside.
class QVTouchGestureRecognizer final : public platform::GestureRecognizer {
public:
    QVTouchGestureRecognizer();

    bool shouldIgnoreTouches = false;
    // Set by the first of the two conditions; the second one ends the gesture.
    bool shouldEndTouches = false;
    double touchEndDelay = 0.5;

    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;
    void reset() override;

private:
    void allFingersLifted(const Touches& touches, platform::GestureRecognizerState final);

    // Counts gestures, so a delay of an earlier one never ends a later one.
    size_t generation_ = 0;
};

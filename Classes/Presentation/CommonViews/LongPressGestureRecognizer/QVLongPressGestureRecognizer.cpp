/*
 * Lets the base class handle the touches first and then forces the state to Failed, so this state
 * has the last word on a move or a lift.
 */
#include "Classes/Presentation/CommonViews/LongPressGestureRecognizer/QVLongPressGestureRecognizer.h"

#include "Platform/UI/GestureRecognizerState.h"

void QVLongPressGestureRecognizer::touchesMoved(const Touches& touches) {
    platform::LongPressGestureRecognizer::touchesMoved(touches);
    setState(platform::GestureRecognizerState::Failed);
}

void QVLongPressGestureRecognizer::touchesEnded(const Touches& touches) {
    platform::LongPressGestureRecognizer::touchesEnded(touches);
    setState(platform::GestureRecognizerState::Failed);
}

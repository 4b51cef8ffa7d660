#pragma once

#include "Platform/UI/LongPressGestureRecognizer.h"

// A long press that gives up as soon as the finger moves or lifts, for the press highlight of a
// row: a press that became a drag or a tap is not a press.
class QVLongPressGestureRecognizer final : public platform::LongPressGestureRecognizer {
public:
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
};

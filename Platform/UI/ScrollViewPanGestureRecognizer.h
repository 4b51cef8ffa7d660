#pragma once

#include "Platform/UI/PanGestureRecognizer.h"

namespace platform {

// The pan a scroll view drags with. The finger going down puts the scroll view's finger down at
// once (stopping a deceleration), before any movement decides on a drag; a finger lifted without
// a drag lets it go again. The scroll view follows the gesture as its target.
class ScrollViewPanGestureRecognizer : public PanGestureRecognizer {
public:
    void touchesBegan(const Touches& touches) override;
    void reset() override;
};

} // namespace platform

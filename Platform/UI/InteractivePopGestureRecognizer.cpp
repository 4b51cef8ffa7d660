/*
 * Runs the base class's touch handling first, then fails a still possible swipe if no delegate is
 * set and canPop_ returns false; an empty canPop_ blocks nothing.
 */
#include "Platform/UI/InteractivePopGestureRecognizer.h"

namespace platform {

InteractivePopGestureRecognizer::InteractivePopGestureRecognizer(std::function<bool()> canPop)
    : canPop_(std::move(canPop)) {}

void InteractivePopGestureRecognizer::touchesBegan(const Touches& touches) {
    ScreenEdgePanGestureRecognizer::touchesBegan(touches);
    if (state() == GestureRecognizerState::Possible && !delegate() && canPop_ && !canPop_())
        setState(GestureRecognizerState::Failed);
}

} // namespace platform

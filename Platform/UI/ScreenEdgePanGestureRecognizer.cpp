/*
 * Narrows the inherited pan: the base class handles the touches first, and while the state is
 * still Possible these overrides may turn it to Failed.
 */
#include "Platform/UI/ScreenEdgePanGestureRecognizer.h"

#include "Platform/UI/Touch.h"
#include "Platform/UI/Window.h"

#include <cmath>

namespace platform {

void ScreenEdgePanGestureRecognizer::touchesBegan(const Touches& touches) {
    PanGestureRecognizer::touchesBegan(touches);
    if (state() != GestureRecognizerState::Possible) return;
    for (const auto& touch : touches) {
        auto window = touch->window();
        const double screenX =
            touch->locationInWindow().x + (window ? window->frame().origin.x : 0);
        // A touch at exactly kEdgeWidth still passes.
        if (screenX > kEdgeWidth) setState(GestureRecognizerState::Failed);
    }
}

void ScreenEdgePanGestureRecognizer::touchesMoved(const Touches& touches) {
    PanGestureRecognizer::touchesMoved(touches);
    if (state() != GestureRecognizerState::Possible) return;
    const Point moved = translationInView(nullptr);
    // Past the hysteresis, a diagonal tie fails like a mostly vertical or leftward movement.
    if (std::hypot(moved.x, moved.y) >= kHysteresis && moved.x <= std::abs(moved.y))
        setState(GestureRecognizerState::Failed);
}

} // namespace platform

/*
 * Holds a finger's current and previous positions in window coordinates and converts either one
 * when a view asks. Each update replaces both, so their difference is the latest step.
 */
#include "Platform/UI/Touch.h"

#include "Platform/UI/Window.h"

namespace platform {

Touch::Touch(std::shared_ptr<Window> window, std::shared_ptr<View> view, Point locationInWindow,
             double timestamp, int64_t tapCount)
    : window_(window), view_(view), location_(locationInWindow),
      previousLocation_(locationInWindow), timestamp_(timestamp), tapCount_(tapCount) {}

Point Touch::locationInView(const std::shared_ptr<const View>& view) const {
    return convert(location_, view);
}

Point Touch::previousLocationInView(const std::shared_ptr<const View>& view) const {
    return convert(previousLocation_, view);
}

void Touch::update(TouchPhase phase, Point locationInWindow, double timestamp) {
    phase_ = phase;
    // Must come before location_ is overwritten, or the step would measure zero.
    previousLocation_ = location_;
    location_ = locationInWindow;
    timestamp_ = timestamp;
}

Point Touch::convert(Point locationInWindow, const std::shared_ptr<const View>& view) const {
    auto window = window_.lock();
    // The window is held weakly; once it is gone the point comes back unconverted.
    if (!view || !window) return locationInWindow;
    return view->convertPointFromView(locationInWindow, window);
}

} // namespace platform

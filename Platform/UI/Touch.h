#pragma once

#include "Platform/UI/Point.h"
#include "Platform/UI/TouchPhase.h"

#include <cstdint>
#include <memory>

namespace platform {

class View;
class Window;

// One finger on the screen, from touch-down to lift-off: the same object travels through every
// phase. Its location is kept in its window's coordinates. Only the touch synthesizer moves it.
class Touch {
public:
    Touch(std::shared_ptr<Window> window, std::shared_ptr<View> view, Point locationInWindow,
          double timestamp, int64_t tapCount);

    TouchPhase phase() const { return phase_; }
    // The view the touch went down in, and its window.
    std::shared_ptr<View> view() const { return view_.lock(); }
    std::shared_ptr<Window> window() const { return window_.lock(); }
    // In `view`'s coordinates; an empty view means the window.
    Point locationInView(const std::shared_ptr<const View>& view) const;
    Point previousLocationInView(const std::shared_ptr<const View>& view) const;
    Point locationInWindow() const { return location_; }
    // Seconds, synthesized: strictly increasing along a touch's life.
    double timestamp() const { return timestamp_; }
    int64_t tapCount() const { return tapCount_; }

private:
    friend class TouchSynthesizer;
    void update(TouchPhase phase, Point locationInWindow, double timestamp);
    Point convert(Point locationInWindow, const std::shared_ptr<const View>& view) const;

    std::weak_ptr<Window> window_;
    std::weak_ptr<View> view_;
    TouchPhase phase_ = TouchPhase::Began;
    Point location_;
    Point previousLocation_;
    double timestamp_;
    int64_t tapCount_;
};

} // namespace platform

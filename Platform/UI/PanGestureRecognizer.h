#pragma once

#include "Platform/UI/GestureRecognizer.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace platform {

// A continuous gesture: it begins once the fingers' centre has moved kHysteresis points from
// where it came down, changes with every move and ends when fewer than the minimum number of
// fingers remain. The translation is measured from the touch-down point (or from where
// setTranslationInView put it); the velocity is that of the last move, in points per second of
// the touches' timestamps.
class PanGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kHysteresis = 10;

    int64_t minimumNumberOfTouches() const { return minimumNumberOfTouches_; }
    void setMinimumNumberOfTouches(int64_t touches) { minimumNumberOfTouches_ = touches; }
    int64_t maximumNumberOfTouches() const { return maximumNumberOfTouches_; }
    void setMaximumNumberOfTouches(int64_t touches) { maximumNumberOfTouches_ = touches; }

    // In `view`'s coordinates; an empty view means the window.
    Point translationInView(const std::shared_ptr<const View>& view) const;
    void setTranslationInView(Point translation, const std::shared_ptr<const View>& view);
    Point velocityInView(const std::shared_ptr<const View>& view) const;

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void reset() override;

private:
    int64_t minimumNumberOfTouches_ = 1;
    int64_t maximumNumberOfTouches_ = std::numeric_limits<int64_t>::max();
    // Window coordinates.
    Point origin_;
    Point current_;
    Point velocity_;
    double lastTimestamp_ = 0;
};

} // namespace platform

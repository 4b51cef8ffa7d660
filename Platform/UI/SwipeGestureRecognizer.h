#pragma once

#include "Platform/UI/GestureRecognizer.h"
#include "Platform/UI/SwipeGestureRecognizerDirection.h"

#include <cstdint>

namespace platform {

// A discrete gesture: the required fingers travel kMinimumDistance points in one of the allowed
// directions, straying sideways by at most half that travel, within kMaximumDuration seconds of
// touching down (by the touches' timestamps). Lifting before that fails.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kMinimumDistance = 30;
    static constexpr double kMaximumDuration = 0.5;

    SwipeGestureRecognizerDirection direction() const { return direction_; }
    void setDirection(SwipeGestureRecognizerDirection direction) { direction_ = direction; }
    int64_t numberOfTouchesRequired() const { return numberOfTouchesRequired_; }
    void setNumberOfTouchesRequired(int64_t touches) { numberOfTouchesRequired_ = touches; }

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

private:
    bool travelledInAllowedDirection(Point moved) const;

    SwipeGestureRecognizerDirection direction_ = SwipeGestureRecognizerDirection::Right;
    int64_t numberOfTouchesRequired_ = 1;
    Point start_;
    double startTimestamp_ = 0;
};

} // namespace platform

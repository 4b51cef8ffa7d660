#pragma once

#include "Platform/UI/GestureRecognizer.h"

#include <cstdint>
#include <memory>

namespace platform {

class Timer;

// A continuous gesture: the required fingers stay down for the minimum duration (on the clock)
// without moving further than the allowable movement; it then begins, changes with every move
// and ends when a finger lifts.
class LongPressGestureRecognizer : public GestureRecognizer {
public:
    double minimumPressDuration() const { return minimumPressDuration_; }
    void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }
    double allowableMovement() const { return allowableMovement_; }
    void setAllowableMovement(double points) { allowableMovement_ = points; }
    int64_t numberOfTouchesRequired() const { return numberOfTouchesRequired_; }
    void setNumberOfTouchesRequired(int64_t touches) { numberOfTouchesRequired_ = touches; }

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void reset() override;

private:
    void pressDidLast();
    void stopTimer();

    double minimumPressDuration_ = 0.5;
    double allowableMovement_ = 10;
    int64_t numberOfTouchesRequired_ = 1;
    Point start_;
    std::shared_ptr<Timer> timer_;
};

} // namespace platform

#pragma once

#include "Platform/UI/GestureRecognizer.h"

#include <cstdint>
#include <memory>

namespace platform {

class Timer;

// A discrete gesture: the required number of fingers comes down and lifts, as many times as
// required, without moving further than kAllowableMovement; each next tap must begin within
// kMaximumTapInterval (on the clock) of the last lift.
class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kAllowableMovement = 10;
    static constexpr double kMaximumTapInterval = 0.35;

    int64_t numberOfTapsRequired() const { return numberOfTapsRequired_; }
    void setNumberOfTapsRequired(int64_t taps) { numberOfTapsRequired_ = taps; }
    int64_t numberOfTouchesRequired() const { return numberOfTouchesRequired_; }
    void setNumberOfTouchesRequired(int64_t touches) { numberOfTouchesRequired_ = touches; }

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;
    void reset() override;

private:
    void intervalDidPass();
    void stopTimer();

    int64_t numberOfTapsRequired_ = 1;
    int64_t numberOfTouchesRequired_ = 1;
    int64_t tapsSeen_ = 0;
    int64_t touchesInTap_ = 0;
    Point tapStart_;
    std::shared_ptr<Timer> intervalTimer_;
};

} // namespace platform

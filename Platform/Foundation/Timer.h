#pragma once

#include "Platform/Foundation/RunLoop.h"

#include <functional>
#include <memory>

namespace platform {

// A one-shot or repeating timer on the main run loop and the current clock. The run loop keeps a
// scheduled timer alive until it is invalidated or, when one-shot, has fired. Intervals are taken
// as delayFromSeconds takes them: an infinite one never fires.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Block = std::function<void(Timer&)>;

    static std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, Block block);

    void invalidate();
    bool isValid() const { return valid_; }
    double interval() const { return interval_; }
    // Runs the block now, as the platform's fire does; a one-shot timer is then invalid.
    void fire();

    Timer(double interval, bool repeats, Block block);

private:
    void scheduleNext();

    double interval_;
    bool repeats_;
    Block block_;
    // The time between fires of a repeating timer.
    QVDate::duration period_{};
    bool valid_ = true;
    RunLoop::TimerToken token_ = 0;
    QVDate nextDue_;
};

} // namespace platform

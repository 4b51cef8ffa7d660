#include "Platform/Foundation/ManualClock.h"

#include "Platform/Foundation/Delay.h"
#include "Platform/Foundation/RunLoop.h"

#include <algorithm>

namespace platform {

ManualClock::ManualClock(QVDate start) : ticks_(start.time_since_epoch().count()) {}

QVDate ManualClock::now() const {
    return QVDate(QVDate::duration(ticks_.load()));
}

void ManualClock::setNow(QVDate date) {
    ticks_.store(date.time_since_epoch().count());
}

void ManualClock::advance(double seconds) {
    // Time moves at most a century per step, even when asked to move for ever.
    const auto step = *delayFromSeconds(std::min(seconds, kLongestDelaySeconds));
    const QVDate until = now() + std::chrono::duration_cast<QVDate::duration>(step);
    RunLoop::main().fireTimersUntil(until, [this](QVDate due) {
        if (due > now()) setNow(due);
    });
}

} // namespace platform

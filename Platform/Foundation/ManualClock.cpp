#include "Platform/Foundation/ManualClock.h"

#include "Platform/Foundation/RunLoop.h"

namespace platform {

ManualClock::ManualClock(QVDate start) : ticks_(start.time_since_epoch().count()) {}

QVDate ManualClock::now() const {
    return QVDate(QVDate::duration(ticks_.load()));
}

void ManualClock::setNow(QVDate date) {
    ticks_.store(date.time_since_epoch().count());
}

void ManualClock::advance(double seconds) {
    const QVDate until = now() + std::chrono::duration_cast<QVDate::duration>(
                                     std::chrono::duration<double>(seconds));
    RunLoop::main().fireTimersUntil(until, [this](QVDate due) {
        if (due > now()) setNow(due);
    });
}

} // namespace platform

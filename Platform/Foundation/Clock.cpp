#include "Platform/Foundation/Clock.h"

#include <mutex>

namespace platform {

namespace {
// Never destroyed: any thread reads the clock, and a worker may still read it while the process
// exits and destroys its statics.
std::shared_ptr<Clock>& installedClock() {
    static auto* clock = new std::shared_ptr<Clock>(std::make_shared<SystemClock>());
    return *clock;
}
std::mutex& clockMutex() {
    static std::mutex mutex;
    return mutex;
}
} // namespace

std::shared_ptr<Clock> Clock::current() {
    std::lock_guard lock(clockMutex());
    return installedClock();
}

void Clock::setCurrent(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(clockMutex());
    installedClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

QVDate SystemClock::now() const {
    return std::chrono::system_clock::now();
}

} // namespace platform

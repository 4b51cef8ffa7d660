#pragma once

#include "Platform/Foundation/ManualClock.h"
#include "Platform/Foundation/RunLoop.h"

#include <memory>

namespace qvtest {

// Installs a manual clock for the life of the scope, so timers move only by advance().
class ManualClockScope {
public:
    ManualClockScope() : clock_(std::make_shared<platform::ManualClock>()) {
        platform::Clock::setCurrent(clock_);
    }
    ~ManualClockScope() {
        platform::RunLoop::main().cancelAllTimers();
        platform::Clock::setCurrent(nullptr);
    }
    ManualClockScope(const ManualClockScope&) = delete;
    ManualClockScope& operator=(const ManualClockScope&) = delete;

    platform::ManualClock& clock() { return *clock_; }
    void advance(double seconds) { clock_->advance(seconds); }

private:
    std::shared_ptr<platform::ManualClock> clock_;
};

} // namespace qvtest

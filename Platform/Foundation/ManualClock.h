#pragma once

#include "Platform/Foundation/Clock.h"

#include <atomic>

namespace platform {

// Time that moves only when a test says so. advance() fires every timer and delayed block that
// falls due, in order of due time, each with the clock set to its own due time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QVDate start = QVDate(std::chrono::seconds(1'700'000'000)));

    QVDate now() const override;
    bool isManual() const override { return true; }

    // Must be called on the main thread: due timers run on it.
    void advance(double seconds);
    void setNow(QVDate date);

private:
    std::atomic<QVDate::rep> ticks_;
};

} // namespace platform

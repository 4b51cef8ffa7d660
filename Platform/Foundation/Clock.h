#pragma once

#include "Platform/Foundation/QVDate.h"

#include <memory>

namespace platform {

// The one source of time for timers and delayed blocks. Production reads the system clock;
// tests install a ManualClock and move time themselves.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QVDate now() const = 0;
    // A manual clock never lets real time pass: waiting for a timer only happens through advance().
    virtual bool isManual() const { return false; }

    static std::shared_ptr<Clock> current();
    // Installs a clock process-wide; nullptr restores the system clock.
    static void setCurrent(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
public:
    QVDate now() const override;
};

} // namespace platform

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace server {

// Allows each key a burst of `capacity` events, refilled at `perSecond` events a second: the
// sustained rate of sign-ups from one address or of one member's changes. Keys whose allowance
// has filled up again are forgotten when many are kept. Thread-safe.
class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    // Keys remembered at once before the full ones are forgotten.
    static constexpr size_t kMaximumKeys = 10000;

    RateLimit(double capacity, double perSecond,
              std::function<Clock::time_point()> now = Clock::now);

    // Takes one event of the key's allowance; false, taking nothing, when none is left.
    bool take(const std::string& key);

private:
    struct Allowance {
        double left = 0;
        Clock::time_point updated;
    };

    double refilled(const Allowance& allowance, Clock::time_point now) const;

    const double capacity_;
    const double perSecond_;
    const std::function<Clock::time_point()> now_;
    std::mutex mutex_;
    std::map<std::string, Allowance> allowances_;
};

} // namespace server

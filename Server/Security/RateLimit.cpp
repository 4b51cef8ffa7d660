/*
 * Keeps one bucket of events per key and refills it from the time passed whenever the key is used,
 * so no timer runs; one mutex guards the map.
 */
#include "Server/Security/RateLimit.h"

#include <algorithm>

namespace server {

RateLimit::RateLimit(double capacity, double perSecond, std::function<Clock::time_point()> now)
    : capacity_(capacity), perSecond_(perSecond), now_(std::move(now)) {}

double RateLimit::refilled(const Allowance& allowance, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - allowance.updated).count();
    return std::min(capacity_, allowance.left + std::max(seconds, 0.0) * perSecond_);
}

bool RateLimit::take(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto now = now_();
    // A key that is full again behaves just like a new one, so dropping it changes no later
    // answer.
    if (allowances_.size() >= kMaximumKeys && !allowances_.contains(key)) {
        std::erase_if(allowances_,
                      [&](const auto& entry) { return refilled(entry.second, now) >= capacity_; });
    }
    Allowance& allowance = allowances_.try_emplace(key, Allowance{capacity_, now}).first->second;
    allowance.left = refilled(allowance, now);
    // Refused calls store the partial refill too: at 0.5 a second, 0.2 left becomes 1.2 after two
    // seconds.
    allowance.updated = now;
    if (allowance.left < 1) return false;
    allowance.left -= 1;
    return true;
}

} // namespace server

#pragma once

#include <chrono>
#include <optional>

namespace platform {

// The longest delay or timeout that queues, timers and waits take: about a century, so that the
// current time plus it stays far inside the clocks' range.
inline constexpr double kLongestDelaySeconds = 100.0 * 365.25 * 24 * 60 * 60;

// Seconds given for a delay or a timeout as a duration: negative and NaN count as none, anything
// longer than kLongestDelaySeconds as that; infinity gives nullopt, which means never.
std::optional<std::chrono::nanoseconds> delayFromSeconds(double seconds);

} // namespace platform

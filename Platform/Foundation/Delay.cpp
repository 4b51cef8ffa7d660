/*
 * Deals with infinity, NaN and oversized values before the cast, because converting a double that
 * does not fit integer nanoseconds is undefined.
 */
#include "Platform/Foundation/Delay.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<std::chrono::nanoseconds> delayFromSeconds(double seconds) {
    if (std::isinf(seconds) && seconds > 0) return std::nullopt;
    // Negated so that NaN, which fails every comparison, lands here too.
    if (!(seconds > 0)) return std::chrono::nanoseconds::zero();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(std::min(seconds, kLongestDelaySeconds)));
}

} // namespace platform

#pragma once

#include "Platform/Foundation/QVDate.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace platform {

// ICU counts time as milliseconds since 1970 in a double.
inline double toUnixMilliseconds(QVDate date) {
    return std::chrono::duration_cast<std::chrono::duration<double, std::milli>>(
               date.time_since_epoch())
        .count();
}

// Empty where the date has no QVDate: before 1677-09-21 or after 2262-04-11, the reach of a
// nanosecond count (a "no end" date such as 9999-12-31 is treated as absent).
inline std::optional<QVDate> fromUnixMilliseconds(double milliseconds) {
    using Limits = std::numeric_limits<QVDate::rep>;
    constexpr double kPerMillisecond =
        std::chrono::duration_cast<QVDate::duration>(std::chrono::milliseconds(1)).count();
    constexpr double kEarliest = static_cast<double>(Limits::min()) / kPerMillisecond;
    constexpr double kLatest = static_cast<double>(Limits::max()) / kPerMillisecond;
    double rounded = std::round(milliseconds);
    // The doubles at the ends round outwards, so both bounds are exclusive.
    if (!(rounded > kEarliest && rounded < kLatest)) return std::nullopt;
    return QVDate(std::chrono::duration_cast<QVDate::duration>(
        std::chrono::milliseconds(static_cast<int64_t>(rounded))));
}

} // namespace platform

#pragma once

#include "Platform/Foundation/QVDate.h"

#include <cmath>

namespace platform {

// ICU counts time as milliseconds since 1970 in a double.
inline double toUnixMilliseconds(QVDate date) {
    return std::chrono::duration_cast<std::chrono::duration<double, std::milli>>(
               date.time_since_epoch())
        .count();
}

inline QVDate fromUnixMilliseconds(double milliseconds) {
    return QVDate(std::chrono::duration_cast<QVDate::duration>(
        std::chrono::milliseconds(std::llround(milliseconds))));
}

} // namespace platform

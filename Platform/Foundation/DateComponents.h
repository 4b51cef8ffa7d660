#pragma once

namespace platform {

// Calendar fields of a moment. Months count from 1; weekday 1 is Sunday and 7 Saturday.
struct DateComponents {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;

    bool operator==(const DateComponents&) const = default;
};

} // namespace platform

#pragma once

#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class CalendarUnit { Year, Month, Week, Day, Hour, Minute, Second };

// The Gregorian calendar in one time zone, through ICU. Day arithmetic follows the wall clock, so
// a day across a daylight-saving change is one day of 23 or 25 hours. Safe to share between
// threads.
class Calendar {
public:
    // In the process's default time zone at the time of the call.
    static Calendar current();
    // nullopt for a time zone name ICU does not know.
    static std::optional<Calendar> gregorian(std::string_view timeZoneName);

    const std::string& timeZone() const { return timeZone_; }

    DateComponents components(QVDate date) const;
    // Fields out of range roll over, as on the platform (month 13 is January of the next year);
    // weekday is ignored. nullopt where ICU or a QVDate cannot represent the moment.
    std::optional<QVDate> dateFromComponents(const DateComponents& components) const;

    // Whole units from one date to the other (negative when `to` is earlier); a unit counts only
    // once it has fully elapsed, so 23:00 to 01:00 next day is 0 days.
    int64_t differenceInUnit(CalendarUnit unit, QVDate from, QVDate to) const;
    // Calendar days between the days of the two dates, ignoring the time of day.
    int64_t daysBetweenDays(QVDate from, QVDate to) const;
    QVDate startOfDay(QVDate date) const;
    bool isDateInSameDayAsDate(QVDate date, QVDate other) const;
    // The date itself where the result falls outside what a QVDate holds.
    QVDate dateByAddingDays(int64_t days, QVDate date) const;
    QVDate dateByAddingMonths(int64_t months, QVDate date) const;

private:
    struct Prototype;
    Calendar(std::string timeZone, std::shared_ptr<const Prototype> prototype);

    std::string timeZone_;
    std::shared_ptr<const Prototype> prototype_;
};

} // namespace platform

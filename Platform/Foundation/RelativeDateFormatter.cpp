/*
 * Turns a date and a given "now" into short texts from differences the calendar computes, keeping
 * no state but that calendar.
 */
#include "Platform/Foundation/RelativeDateFormatter.h"

#include "Platform/Foundation/LocalizedString.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

RelativeDateFormatter::RelativeDateFormatter(Calendar calendar) : calendar_(std::move(calendar)) {}

std::string RelativeDateFormatter::shortTimeAgo(QVDate date, QVDate now) const {
    // The order matters: the first unit with a count of at least 1 wins. For 90 minutes the units
    // down to day give 0 and hour gives 1, so the text is "1h".
    static constexpr std::array<std::pair<CalendarUnit, char>, 7> kUnits = {{
        {CalendarUnit::Year, 'y'},
        {CalendarUnit::Month, 'M'},
        {CalendarUnit::Week, 'w'},
        {CalendarUnit::Day, 'd'},
        {CalendarUnit::Hour, 'h'},
        {CalendarUnit::Minute, 'm'},
        {CalendarUnit::Second, 's'},
    }};
    // Puts the earlier date first, so either argument order gives the same text.
    auto [from, to] = std::minmax(date, now);
    for (auto [unit, letter] : kUnits) {
        int64_t count = calendar_.differenceInUnit(unit, from, to);
        if (count >= 1) return std::to_string(count) + letter;
    }
    return "0s";
}

std::optional<std::string> RelativeDateFormatter::relativeDayName(QVDate date, QVDate now) const {
    switch (calendar_.daysBetweenDays(date, now)) {
    case 0:
        return QVLocalizedString("Today");
    case 1:
        return QVLocalizedString("Yesterday");
    default:
        return std::nullopt;
    }
}

} // namespace platform

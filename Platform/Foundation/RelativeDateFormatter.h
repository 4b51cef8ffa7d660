#pragma once

#include "Platform/Foundation/Calendar.h"

#include <optional>
#include <string>

namespace platform {

// Short relative texts for lists: ages such as "5m" or "2d", and the day names "Today" and
// "Yesterday". The caller passes "now" (Clock::current()->now() in the client) so tests fix it.
class RelativeDateFormatter {
public:
    explicit RelativeDateFormatter(Calendar calendar = Calendar::current());

    // A count and one letter (y, M, w, d, h, m or s) of the largest unit that has fully elapsed
    // between the two dates, in either order; years, months, weeks and days are calendar units.
    // "0s" when less than a second lies between them.
    std::string shortTimeAgo(QVDate date, QVDate now) const;
    // The localised "Today" or "Yesterday" when the date falls on now's calendar day or the one
    // before; nullopt for any other day.
    std::optional<std::string> relativeDayName(QVDate date, QVDate now) const;

private:
    Calendar calendar_;
};

} // namespace platform

/*
 * Checks short ages such as "5m" and the day names Today and Yesterday, each computed from a date
 * and an explicit "now", so the results do not depend on the clock. All dates are built and
 * compared in the New York calendar, which also makes them independent of the machine's time zone.
 */
#include "Platform/Foundation/RelativeDateFormatter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using platform::Calendar;
using platform::RelativeDateFormatter;

namespace {

Calendar newYork() {
    return *Calendar::gregorian("America/New_York");
}

QVDate local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *newYork().dateFromComponents({year, month, day, hour, minute, second, 0});
}

} // namespace

TEST(RelativeDateFormatter, ShortAgeNamesTheLargestElapsedUnit) {
    RelativeDateFormatter formatter(newYork());
    const QVDate now = local(2024, 6, 15, 12);
    struct Case {
        QVDate date;
        std::string text;
    };
    // Ages are cut down to whole units, never rounded: 999 milliseconds are still "0s". Five
    // minutes ahead also gives "5m", as the direction is dropped. May 16 to June 15 is 30 days but
    // not yet a calendar month, hence "4w"; one day more makes "1M".
    const std::vector<Case> cases = {
        {now, "0s"},
        {now - std::chrono::milliseconds(999), "0s"},
        {local(2024, 6, 15, 11, 59, 1), "59s"},
        {local(2024, 6, 15, 11, 55), "5m"},
        {local(2024, 6, 15, 12, 5), "5m"},
        {local(2024, 6, 15, 0, 0, 1), "11h"},
        {local(2024, 6, 14, 12, 0, 1), "23h"},
        {local(2024, 6, 14, 12), "1d"},
        {local(2024, 6, 9, 12), "6d"},
        {local(2024, 6, 8, 12), "1w"},
        {local(2024, 5, 16, 12), "4w"},
        {local(2024, 5, 15, 12), "1M"},
        {local(2023, 6, 15, 12, 0, 1), "11M"},
        {local(2023, 6, 15, 12), "1y"},
        {local(2014, 1, 1), "10y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatter.shortTimeAgo(c.date, now), c.text) << c.text;
    }
}

// Fixed lengths would fail both cases: 24-hour days would give "23h" for the first, and 30-day
// months "4w" for the second.
TEST(RelativeDateFormatter, DaysAndMonthsAreCalendarUnits) {
    RelativeDateFormatter formatter(newYork());
    // 23 hours of wall-clock day across the spring change are one day.
    EXPECT_EQ(formatter.shortTimeAgo(local(2024, 3, 9, 12), local(2024, 3, 10, 12)), "1d");
    // February is 29 days long and still one month.
    EXPECT_EQ(formatter.shortTimeAgo(local(2024, 2, 1), local(2024, 3, 1)), "1M");
}

TEST(RelativeDateFormatter, NamesTodayAndYesterdayByCalendarDay) {
    RelativeDateFormatter formatter(newYork());
    const QVDate justAfterMidnight = local(2024, 6, 15, 0, 1);
    EXPECT_EQ(formatter.relativeDayName(local(2024, 6, 15, 0, 0), justAfterMidnight), "Today");
    // Only two minutes earlier, yet across midnight. The next case is more than 24 hours earlier
    // and is still the previous calendar day.
    EXPECT_EQ(formatter.relativeDayName(local(2024, 6, 14, 23, 59), justAfterMidnight),
              "Yesterday");
    EXPECT_EQ(formatter.relativeDayName(local(2024, 6, 14, 0, 0), justAfterMidnight), "Yesterday");
    EXPECT_FALSE(formatter.relativeDayName(local(2024, 6, 13, 23, 59), justAfterMidnight));
    // Tomorrow gets no name, just like days before yesterday.
    EXPECT_FALSE(formatter.relativeDayName(local(2024, 6, 16, 0, 0), justAfterMidnight));
}

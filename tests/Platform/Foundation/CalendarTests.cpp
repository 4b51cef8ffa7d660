/*
 * Exercises calendar arithmetic in named time zones: splitting a moment into components, building
 * one from components, adding days or months, and measuring distances. Most tests build a calendar
 * for a zone, turn local wall-clock fields into a moment, and compare results as moments or as
 * components. The cases sit where naive arithmetic on 24-hour days fails: clock changes, month
 * ends, and the limits of the date type.
 */
#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/TimeZone.h"

#include <gtest/gtest.h>

#include <chrono>

using platform::Calendar;
using platform::CalendarUnit;
using platform::DateComponents;
using platform::TimeZone;

namespace {

// An unknown zone fails the test but does not stop it, so the current calendar stands in to avoid
// dereferencing an empty optional.
Calendar zone(std::string_view name) {
    auto calendar = Calendar::gregorian(name);
    EXPECT_TRUE(calendar) << name;
    return calendar ? *calendar : Calendar::current();
}

// Fields are local time in the calendar's zone. If they give no date, the failure is recorded and
// a default QVDate is returned so the test can go on.
QVDate at(const Calendar& calendar, int year, int month, int day, int hour = 0, int minute = 0) {
    auto date = calendar.dateFromComponents({year, month, day, hour, minute, 0, 0});
    EXPECT_TRUE(date);
    return date.value_or(QVDate());
}

// Measures elapsed time, not wall-clock time, and drops any part of an hour.
std::chrono::hours hoursBetween(QVDate from, QVDate to) {
    return std::chrono::duration_cast<std::chrono::hours>(to - from);
}

} // namespace

TEST(Calendar, ComponentsDependOnTheTimeZone) {
    const QVDate moment = QVDate(std::chrono::seconds(1488330000)); // 2017-03-01T01:00:00Z
    // The last component is the weekday, with Sunday as 1: 1 March 2017 was a Wednesday, hence 4.
    // In New York it is still Tuesday evening, hence 3.
    EXPECT_EQ(zone("GMT").components(moment), (DateComponents{2017, 3, 1, 1, 0, 0, 4}));
    EXPECT_EQ(zone("America/New_York").components(moment),
              (DateComponents{2017, 2, 28, 20, 0, 0, 3}));
    EXPECT_FALSE(Calendar::gregorian("Nowhere/Atlantis"));
}

TEST(Calendar, TheCurrentOneFollowsTheDefaultTimeZone) {
    const QVDate moment = QVDate(std::chrono::seconds(1488330000)); // 2017-03-01T01:00:00Z
    // Tokyo comes back a third time to show that a calendar fetched after each change uses the new
    // zone, not one kept from earlier. 01:00 UTC is 10:00 in Tokyo and 20:00 the day before in New
    // York.
    for (auto [name, hour] : {std::pair{"Asia/Tokyo", 10}, std::pair{"America/New_York", 20},
                              std::pair{"Asia/Tokyo", 10}}) {
        ASSERT_TRUE(TimeZone::setDefaultTimeZoneName(name));
        EXPECT_EQ(Calendar::current().timeZone(), name);
        EXPECT_EQ(Calendar::current().components(moment).hour, hour) << name;
    }
    TimeZone::setDefaultTimeZoneName("");
}

TEST(Calendar, DateFromComponentsRoundTripsAndRollsOver) {
    auto calendar = zone("Europe/Paris");
    auto date = at(calendar, 2024, 2, 29, 13, 45);
    EXPECT_EQ(calendar.components(date), (DateComponents{2024, 2, 29, 13, 45, 0, 5}));
    // Fields out of range carry over: month 13 of 2023 becomes January 2024, and day 0 of March
    // 2024 becomes 29 February.
    EXPECT_EQ(calendar.components(at(calendar, 2023, 13, 1)).year, 2024);
    EXPECT_EQ(calendar.components(at(calendar, 2024, 3, 0)).day, 29);
}

// A date holds about 1678 to 2262: a moment outside has no date, and arithmetic that would
// leave the range keeps the date it started from.
TEST(Calendar, MomentsADateCannotHoldAreAbsent) {
    auto gmt = zone("GMT");
    struct Case {
        int year;
        bool held;
    };
    // Each probe is 1 January, so 1677 lies wholly before the range while 1678 and 2262 fall just
    // inside it.
    for (auto [year, held] : {Case{1, false}, Case{1677, false}, Case{1678, true}, Case{2262, true},
                              Case{2263, false}, Case{9999, false}}) {
        auto date = gmt.dateFromComponents({year, 1, 1, 0, 0, 0, 0});
        EXPECT_EQ(date.has_value(), held) << year;
        if (date) {
            EXPECT_EQ(gmt.components(*date).year, year);
        }
    }
    auto late = at(gmt, 2262, 1, 1);
    // Twelve months on would be January 2263, and a million days back is more than 2700 years.
    // Both return the starting date unchanged.
    EXPECT_EQ(gmt.dateByAddingMonths(12, late), late);
    EXPECT_EQ(gmt.dateByAddingDays(-1'000'000, at(gmt, 1700, 1, 1)), at(gmt, 1700, 1, 1));
}

TEST(Calendar, DayArithmeticFollowsTheWallClockAcrossDaylightSaving) {
    auto newYork = zone("America/New_York");
    // Clocks went forward on 10 March 2024 and back on 3 November 2024.
    auto beforeSpring = at(newYork, 2024, 3, 9, 12);
    auto afterSpring = at(newYork, 2024, 3, 10, 12);
    // Noon to noon is only 23 hours on this night, yet it counts as one whole day because the
    // local time of day matches.
    EXPECT_EQ(hoursBetween(beforeSpring, afterSpring).count(), 23);
    EXPECT_EQ(newYork.differenceInUnit(CalendarUnit::Day, beforeSpring, afterSpring), 1);
    EXPECT_EQ(newYork.differenceInUnit(CalendarUnit::Hour, beforeSpring, afterSpring), 23);
    EXPECT_EQ(newYork.daysBetweenDays(beforeSpring, afterSpring), 1);
    EXPECT_EQ(newYork.dateByAddingDays(1, beforeSpring), afterSpring);

    auto beforeFall = at(newYork, 2024, 11, 2, 12);
    auto afterFall = at(newYork, 2024, 11, 3, 12);
    EXPECT_EQ(hoursBetween(beforeFall, afterFall).count(), 25);
    EXPECT_EQ(newYork.differenceInUnit(CalendarUnit::Day, beforeFall, afterFall), 1);
    EXPECT_EQ(newYork.differenceInUnit(CalendarUnit::Day, afterFall, beforeFall), -1);

    // A day counts once it has fully elapsed; calendar days ignore the time of day.
    auto lateEvening = at(newYork, 2024, 11, 2, 23);
    auto earlyMorning = at(newYork, 2024, 11, 4, 1);
    // From 23:00 on the 2nd to 01:00 on the 4th, one full day ends at 23:00 on the 3rd and the
    // rest is too short for another. Two midnights are crossed, so the calendar distance is 2.
    EXPECT_EQ(newYork.differenceInUnit(CalendarUnit::Day, lateEvening, earlyMorning), 1);
    EXPECT_EQ(newYork.daysBetweenDays(lateEvening, earlyMorning), 2);
    EXPECT_EQ(newYork.daysBetweenDays(earlyMorning, lateEvening), -2);
}

TEST(Calendar, StartOfDayIsTheFirstMomentEvenWhenMidnightIsSkipped) {
    auto paris = zone("Europe/Paris");
    // Paris changed its clocks later that night, so midnight exists and is the start, although the
    // afternoon has another UTC offset.
    EXPECT_EQ(paris.startOfDay(at(paris, 2024, 3, 31, 15)), at(paris, 2024, 3, 31));

    // In São Paulo clocks jumped from midnight to 01:00 on 4 November 2018.
    auto saoPaulo = zone("America/Sao_Paulo");
    auto start = saoPaulo.startOfDay(at(saoPaulo, 2018, 11, 4, 12));
    EXPECT_EQ(start, QVDate(std::chrono::seconds(1541300400))); // 03:00Z, 01:00 local
    EXPECT_EQ(saoPaulo.components(start).day, 4);
    EXPECT_TRUE(saoPaulo.isDateInSameDayAsDate(start, at(saoPaulo, 2018, 11, 4, 23, 59)));
    // The two moments are a single hour apart, 02:00Z and 03:00Z, but lie on different calendar
    // days.
    EXPECT_EQ(saoPaulo.daysBetweenDays(at(saoPaulo, 2018, 11, 3, 23), start), 1);
}

TEST(Calendar, AddingMonthsClampsToTheEndOfTheMonth) {
    auto gmt = zone("GMT");
    // 31 February does not exist, so the day is cut to 29 in leap year 2024, and to 28 when going
    // back to 2023.
    EXPECT_EQ(gmt.dateByAddingMonths(1, at(gmt, 2024, 1, 31)), at(gmt, 2024, 2, 29));
    EXPECT_EQ(gmt.dateByAddingMonths(-12, at(gmt, 2024, 2, 29)), at(gmt, 2023, 2, 28));
    EXPECT_EQ(gmt.dateByAddingDays(-1, at(gmt, 2024, 3, 1)), at(gmt, 2024, 2, 29));
}

/*
 * Tests formatting and parsing of dates by explicit pattern or by locale style. A formatter uses
 * its own locale and zone where set and otherwise the static defaults, looked up when it is used.
 * The fixture fixes those defaults before each test, because several tests change them midway and
 * would otherwise affect one another. Most checks format one fixed moment and parse the text back,
 * allowing for the precision a pattern drops.
 */
#include "Platform/Foundation/DateFormatter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using platform::DateFormatter;
using platform::DateFormatterStyle;

namespace {

// 2017-03-01T09:15:42.120Z
const QVDate kMarchFirst = QVDate(std::chrono::milliseconds(1488359742120));

// Builds the moment from UTC fields with chrono alone, so expected values do not rest on the
// calendar or formatter code.
QVDate utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
    using namespace std::chrono;
    auto days =
        sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
    return QVDate(days + hours(hour) + minutes(minute));
}

// Locale and zone are both fixed, which keeps results independent of the defaults the fixture or a
// test sets.
DateFormatter posix(std::string_view pattern) {
    DateFormatter formatter;
    formatter.setLocaleIdentifier("en_US_POSIX");
    formatter.setTimeZone("GMT");
    formatter.setDateFormat(pattern);
    return formatter;
}

class DateFormatterTest : public testing::Test {
protected:
    void SetUp() override {
        DateFormatter::setDefaultLocaleIdentifier("en_US");
        DateFormatter::setDefaultTimeZone("America/New_York");
    }
    void TearDown() override {
        DateFormatter::setDefaultLocaleIdentifier("");
        DateFormatter::setDefaultTimeZone("");
    }
};

} // namespace

TEST_F(DateFormatterTest, RoundTripsTheServerPatternInGMT) {
    auto formatter = posix("yyyy-MM-dd'T'HH:mm:ss'Z'");
    EXPECT_EQ(formatter.stringFromDate(kMarchFirst), "2017-03-01T09:15:42Z");
    auto parsed = formatter.dateFromString("2017-03-01T09:15:42Z");
    ASSERT_TRUE(parsed);
    // The pattern has no fraction, so the 120 ms of the original moment are lost in the text and
    // must be subtracted.
    EXPECT_EQ(*parsed, kMarchFirst - std::chrono::milliseconds(120));

    auto withMilliseconds = posix("yyyy-MM-dd'T'HH:mm:ss.SSS");
    EXPECT_EQ(withMilliseconds.stringFromDate(kMarchFirst), "2017-03-01T09:15:42.120");
    EXPECT_EQ(withMilliseconds.dateFromString("2017-03-01T09:15:42.120"), kMarchFirst);
}

TEST_F(DateFormatterTest, StrictParsingRefusesAnythingButAWholeRealDate) {
    auto formatter = posix("yyyy-MM-dd'T'HH:mm:ss'Z'");
    // Refused input includes text left over after the pattern, a missing literal, and fields that
    // would need rolling over, such as 30 February or hour 25.
    for (const char* bad : {"", "2017-03-01T09:15:42Z trailing", "2017-03-01T09:15:42",
                            "2017-02-30T00:00:00Z", "2017-13-01T00:00:00Z", "2017-03-01T25:00:00Z",
                            "2017-03-01 09:15:42Z", "yesterday", "2017-03-01T09:15:42Zx"}) {
        EXPECT_FALSE(formatter.dateFromString(bad)) << bad;
    }
    EXPECT_FALSE(posix("yyyy-MM-dd").dateFromString("2017-3-1x"));
    EXPECT_TRUE(posix("yyyy-MM-dd").dateFromString("2024-02-29"));
    EXPECT_FALSE(posix("yyyy-MM-dd").dateFromString("2023-02-29"));
    // Inside a quoted literal two apostrophes stand for one, so the pattern reads as an hour
    // followed by "o'clock".
    EXPECT_TRUE(posix("h 'o''clock'").dateFromString("3 o'clock"));
    EXPECT_FALSE(posix("h 'o''clock'").dateFromString("3"));
}

TEST_F(DateFormatterTest, WeekBasedYearDiffersFromCalendarYearAtTheTurnOfTheYear) {
    // YYYY is the year that owns the week. In this locale weeks start on Sunday and the week
    // containing 1 January is week 1, so Monday 30 December 2024 already belongs to 2025. Saturday
    // the 28th ends the last week of 2024, where both letters agree.
    const QVDate monday = utc(2024, 12, 30, 12);
    EXPECT_EQ(posix("yyyy-MM-dd").stringFromDate(monday), "2024-12-30");
    EXPECT_EQ(posix("YYYY-MM-dd").stringFromDate(monday), "2025-12-30");
    EXPECT_EQ(posix("MMM d, yyyy").stringFromDate(utc(2024, 12, 28)), "Dec 28, 2024");
    EXPECT_EQ(posix("MMM d, YYYY").stringFromDate(utc(2024, 12, 28)), "Dec 28, 2024");
}

TEST_F(DateFormatterTest, FixedLocaleAndZoneIgnoreTheDeviceSettings) {
    DateFormatter formatter;
    formatter.setDateFormat("MMM d yyyy, hh:mm a");
    formatter.setLocaleIdentifier("en_US");
    formatter.setTimeZone("GMT");
    // The defaults change after the formatter is set up, and its own settings still win: 18:30 GMT
    // stays 06:30 PM in English.
    DateFormatter::setDefaultLocaleIdentifier("de_DE");
    DateFormatter::setDefaultTimeZone("Asia/Tokyo");
    EXPECT_EQ(formatter.stringFromDate(utc(2017, 3, 5, 18, 30)), "Mar 5 2017, 06:30 PM");
}

TEST_F(DateFormatterTest, StylesFollowTheDefaultsAtTheTimeOfUse) {
    DateFormatter formatter;
    formatter.setDateStyle(DateFormatterStyle::Short);
    formatter.setTimeStyle(DateFormatterStyle::Short);
    // 09:15 GMT is 04:15 in New York, the default zone from SetUp.
    EXPECT_EQ(formatter.stringFromDate(kMarchFirst), "3/1/17, 4:15 AM");
    // A short time carries no seconds, so parsing lands on the full minute, 42.120 seconds
    // earlier.
    EXPECT_EQ(formatter.dateFromString("3/1/17, 4:15 AM"),
              kMarchFirst - std::chrono::milliseconds(42120));

    DateFormatter::setDefaultTimeZone("Europe/London");
    // The same formatter follows the new default without being configured again; London is on GMT
    // in early March.
    EXPECT_EQ(formatter.stringFromDate(kMarchFirst), "3/1/17, 9:15 AM");
    DateFormatter::setDefaultLocaleIdentifier("en_GB");
    EXPECT_EQ(formatter.stringFromDate(kMarchFirst), "01/03/2017, 09:15");

    DateFormatter dateOnly;
    // Setting only a date style leaves the time out of the text.
    dateOnly.setDateStyle(DateFormatterStyle::Medium);
    DateFormatter::setDefaultLocaleIdentifier("en_US");
    EXPECT_EQ(dateOnly.stringFromDate(utc(2017, 1, 5, 12)), "Jan 5, 2017");

    DateFormatter nothing;
    // With neither pattern nor style there is nothing to format or match: the text is empty and
    // parsing gives no date.
    EXPECT_EQ(nothing.stringFromDate(kMarchFirst), "");
    EXPECT_FALSE(nothing.dateFromString("3/1/17"));
}

TEST_F(DateFormatterTest, TheLastOfPatternAndStylesWins) {
    DateFormatter formatter;
    formatter.setTimeZone("GMT");
    formatter.setDateFormat("yyyy");
    // A style set after a pattern replaces it, and a later pattern replaces the style in turn.
    formatter.setDateStyle(DateFormatterStyle::Medium);
    EXPECT_EQ(formatter.stringFromDate(kMarchFirst), "Mar 1, 2017");
    formatter.setDateFormat("yyyy");
    EXPECT_EQ(formatter.stringFromDate(kMarchFirst), "2017");
    EXPECT_EQ(formatter.dateFormat(), "yyyy");
}

TEST_F(DateFormatterTest, UnknownTimeZoneIsRefusedAndCopiesKeepSettings) {
    // A refused zone returns false and leaves the earlier one in force, for the default as well as
    // for a single formatter.
    EXPECT_FALSE(DateFormatter::setDefaultTimeZone("Nowhere/Atlantis"));
    EXPECT_EQ(DateFormatter::defaultTimeZone(), "America/New_York");
    auto formatter = posix("HH:mm");
    EXPECT_FALSE(formatter.setTimeZone("Nowhere/Atlantis"));
    EXPECT_EQ(formatter.timeZone(), "GMT");
    EXPECT_EQ(formatter.stringFromDate(kMarchFirst), "09:15");

    DateFormatter copy = formatter;
    // The copy is independent: its zone moves to UTC+5:30, turning 09:15 into 14:45, while the
    // source keeps GMT.
    copy.setTimeZone("Asia/Kolkata");
    EXPECT_EQ(copy.stringFromDate(kMarchFirst), "14:45");
    EXPECT_EQ(formatter.stringFromDate(kMarchFirst), "09:15");
}

TEST_F(DateFormatterTest, OneFormatterServesManyThreads) {
    auto formatter = posix("yyyy-MM-dd'T'HH:mm:ss'Z'");
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // All threads share one formatter by reference, both formatting and parsing. Each of the
        // 200 rounds uses another hour, so a result mixed up between threads would usually show as
        // a wrong moment.
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto text = formatter.stringFromDate(kMarchFirst + std::chrono::hours(i));
                if (formatter.dateFromString(text) ==
                    kMarchFirst - std::chrono::milliseconds(120) + std::chrono::hours(i)) {
                    ++good;
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Four threads with 200 round trips each; the count is read only after all have been joined.
    EXPECT_EQ(good, 800);
}

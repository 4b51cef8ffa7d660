/*
 * Checks the direct reading and writing of server dates against platform::DateFormatter, which
 * serves as the reference. The direct code may decline by returning nullopt, so comparisons with
 * the formatter apply where it answers, and separate checks pin down what it must accept and
 * refuse. Further tests read the same days repeatedly and write dates in runs around midnight,
 * where a remembered day could give a wrong result.
 */
#include "Classes/BusinessLogic/Models/Mapping/ServerDateText.h"
#include "Platform/Foundation/DateFormatter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The POSIX locale and GMT are fixed so that the reference does not depend on the settings of the
// machine running the tests.
platform::DateFormatter serverFormatter() {
    platform::DateFormatter formatter;
    formatter.setDateFormat(ServerDateText::kFormat);
    formatter.setLocaleIdentifier("en_US_POSIX");
    formatter.setTimeZone("GMT");
    return formatter;
}

} // namespace

// Where the direct reading answers, it answers what the formatter does; the rest it leaves.
TEST(ServerDateText, ReadsWhatTheFormatterReads) {
    const auto formatter = serverFormatter();
    for (const auto* text : {"2017-03-01T10:20:30Z",
                             "2016-02-29T23:59:59Z",
                             "2000-02-29T00:00:00Z",
                             "1600-01-01T00:00:00Z",
                             "9999-12-31T23:59:59Z",
                             "1969-12-31T23:59:59Z",
                             "2017-02-29T00:00:00Z",
                             "1900-02-29T00:00:00Z",
                             "2017-13-01T00:00:00Z",
                             "2017-00-10T00:00:00Z",
                             "2017-04-31T00:00:00Z",
                             "2017-03-01T24:00:00Z",
                             "2017-03-01T10:60:00Z",
                             "2017-03-01T10:20:60Z",
                             "2017-03-01T10:20:30.123Z",
                             "2017-03-01T10:20:30",
                             "2017-03-01 10:20:30Z",
                             "2017-3-01T10:20:30Z",
                             "+017-03-01T10:20:30Z",
                             "2017-03-01T10:20:3OZ",
                             "2017-03-01",
                             ""}) {
        auto direct = ServerDateText::parse(text);
        // A declined text is not compared, so 1600 and 9999, which lie outside the covered years,
        // raise no failure here.
        if (direct) {
            EXPECT_EQ(direct, formatter.dateFromString(text)) << text;
        }
    }
    // The loop above would also pass if every text were declined. This check demands an answer for
    // an ordinary date, and the next two demand a refusal.
    EXPECT_EQ(ServerDateText::parse("2017-03-01T10:20:30Z"),
              QVDate(std::chrono::seconds(1'488'363'630)));
    EXPECT_EQ(ServerDateText::parse("2017-02-29T00:00:00Z"), std::nullopt);
    EXPECT_EQ(ServerDateText::parse("2017-03-01T10:20:30.123Z"), std::nullopt);
}

// The edges of the direct reading: the first and last covered seconds, leap days by the
// Gregorian rules, the last day of every month, and a byte next to a digit or a separator in
// each place.
TEST(ServerDateText, ReadsTheServerShapeWithinItsYearsAndNothingElse) {
    using namespace std::chrono;
    // Expected values come from the calendar arithmetic of std::chrono, independent of both the
    // reader and the formatter. They are wrapped in an optional so that dates and refusals fit in
    // one table.
    const auto at = [](int y, unsigned m, unsigned d, int hh, int mm, int ss) {
        return std::optional<QVDate>(sys_days(year_month_day{year(y), month(m), day(d)}) +
                                     hours(hh) + minutes(mm) + seconds(ss));
    };
    // 2000 and 2096 are leap years, but 1900 and 2100 are not, being divisible by 100 and not by
    // 400. The last text is given its length of 20 explicitly, because a plain C string would end
    // at the embedded zero byte and be refused for its length instead.
    const std::vector<std::pair<std::string, std::optional<QVDate>>> cases = {
        {"1900-01-01T00:00:00Z", at(1900, 1, 1, 0, 0, 0)},
        {"2199-12-31T23:59:59Z", at(2199, 12, 31, 23, 59, 59)},
        {"1899-12-31T23:59:59Z", std::nullopt},
        {"2200-01-01T00:00:00Z", std::nullopt},
        {"1970-01-01T00:00:00Z", at(1970, 1, 1, 0, 0, 0)},
        {"1969-12-31T23:59:59Z", at(1969, 12, 31, 23, 59, 59)},
        {"2000-02-29T12:00:00Z", at(2000, 2, 29, 12, 0, 0)},
        {"2096-02-29T00:00:00Z", at(2096, 2, 29, 0, 0, 0)},
        {"1900-02-29T00:00:00Z", std::nullopt},
        {"2100-02-29T00:00:00Z", std::nullopt},
        {"2019-02-29T00:00:00Z", std::nullopt},
        {"2019-02-28T00:00:00Z", at(2019, 2, 28, 0, 0, 0)},
        {"2020-03-01T00:00:00Z", at(2020, 3, 1, 0, 0, 0)},
        {"2017-01-00T00:00:00Z", std::nullopt},
        {"2017-00-01T00:00:00Z", std::nullopt},
        {"2017-12-31T00:00:00Z", at(2017, 12, 31, 0, 0, 0)},
        {"2017-13-01T00:00:00Z", std::nullopt},
        {"2017-01-32T00:00:00Z", std::nullopt},
        {"2017-03-01t10:20:30Z", std::nullopt},
        {"2017-03-01T10:20:30z", std::nullopt},
        {"2017-03-01T10:20:30Z ", std::nullopt},
        {" 2017-03-01T10:20:30Z", std::nullopt},
        {std::string("2017-03-01T10:20:3\0Z", 20), std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ServerDateText::parse(text), expected) << text;
    // Each month is tried at its last day and one past it: for February 2017, day 28 must be read
    // and day 29 refused.
    for (unsigned m = 1; m <= 12; ++m) {
        const unsigned lastDay =
            unsigned(year_month_day_last(year(2017), month_day_last(month(m))).day());
        char text[64];
        std::snprintf(text, sizeof text, "2017-%02u-%02uT00:00:00Z", m, lastDay);
        EXPECT_EQ(ServerDateText::parse(text), at(2017, m, lastDay, 0, 0, 0)) << text;
        std::snprintf(text, sizeof text, "2017-%02u-%02uT00:00:00Z", m, lastDay + 1);
        EXPECT_EQ(ServerDateText::parse(text), std::nullopt) << text;
    }
    const std::string good = "2017-03-01T10:20:30Z";
    for (size_t i = 0; i < good.size(); ++i) {
        // In ASCII '/' comes just before '0' and ':' just after '9', so these two catch a digit
        // range check that is off by one.
        for (char wrong : {'/', ':', '-', 'T', 'Z', '0', '9'}) {
            if (wrong == good[i]) continue;
            const bool digitPlace = good[i] >= '0' && good[i] <= '9';
            // A digit replacing another digit can still form a valid date, so that pair is
            // skipped. A digit in the place of a separator is still tried and must be refused.
            if (digitPlace && wrong >= '0' && wrong <= '9') continue;
            std::string text = good;
            text[i] = wrong;
            EXPECT_EQ(ServerDateText::parse(text), std::nullopt) << text;
        }
    }
}

// Days read before are taken again by their text, not re-checked: each text in turn, over more
// days than are kept and back, reads as the formatter reads it, and a bad time or a neighbouring
// day that does not exist is still refused on a day met just before.
TEST(ServerDateText, ReadsDaysMetBeforeAsTheFirstTime) {
    const auto formatter = serverFormatter();
    // The first day comes again at the end, after five others, so it is read both as a new day and
    // as one met earlier.
    const std::vector<std::string> days = {"2017-03-01", "2017-03-02", "2016-02-29", "2017-02-28",
                                           "1900-01-01", "2199-12-31", "2017-03-01"};
    const std::vector<std::string> times = {"T10:20:30Z", "T00:00:00Z", "T23:59:59Z"};
    for (int round = 0; round < 2; ++round) {
        for (const auto& time : times) {
            for (const auto& day : days) {
                const auto text = day + time;
                // This call reads the text once, so the comparison on the next line checks a
                // second reading made straight after it.
                ASSERT_NE(ServerDateText::parse(text), std::nullopt) << text;
                EXPECT_EQ(ServerDateText::parse(text), formatter.dateFromString(text)) << text;
            }
        }
    }
    // In each pair the second text either shares the day of the first with a bad time or ending,
    // or names a bad day close to it. Remembering the day must not let either through.
    const std::vector<std::pair<std::string, std::string>> refusedAfter = {
        {"2017-03-01T10:20:30Z", "2017-03-01T24:00:00Z"},
        {"2017-03-01T10:20:30Z", "2017-03-01T10:60:00Z"},
        {"2017-03-01T10:20:30Z", "2017-03-01T10:20:60Z"},
        {"2017-03-01T10:20:30Z", "2017-03-01T10:20:30z"},
        {"2017-02-28T00:00:00Z", "2017-02-29T00:00:00Z"},
        {"2017-01-31T00:00:00Z", "2017-01-32T00:00:00Z"},
        {"2017-03-01T10:20:30Z", "2017-03-00T10:20:30Z"},
        {"2017-03-01T10:20:30Z", "2017-03-0xT10:20:30Z"},
    };
    for (const auto& [read, refused] : refusedAfter) {
        // The good text has to be read immediately before the refused one, since that order is
        // what makes its day the one just met.
        ASSERT_NE(ServerDateText::parse(read), std::nullopt) << read;
        EXPECT_EQ(ServerDateText::parse(refused), std::nullopt) << refused << " after " << read;
    }
}

TEST(ServerDateText, WritesWhatTheFormatterWrites) {
    const auto formatter = serverFormatter();
    // The fixed seed gives the same samples on every run, so a failure can be repeated.
    std::mt19937_64 random(42);
    // About the whole range of QVDate: 1678 to 2262.
    std::uniform_int_distribution<int64_t> seconds(-9'200'000'000, 9'200'000'000);
    // The last two samples are the first and last seconds of the covered years,
    // 1900-01-01T00:00:00Z and 2199-12-31T23:59:59Z. The third is midnight of the leap day in
    // 2000.
    std::vector<int64_t> samples = {
        0, -1, 951'782'400, 1'488'363'630, -2'208'988'800, 7'258'118'399};
    for (int i = 0; i < 2000; ++i)
        samples.push_back(seconds(random));
    // Runs of one day, across midnights before and after 1970, and back to a day met before.
    for (const int64_t midnight : {int64_t{0}, int64_t{1'488'326'400}, int64_t{-2'208'988'800}}) {
        // From midnight of 2017-03-01, -86'401 is 23:59:59 on 27 February and 86'400 is the start
        // of 2 March. The final -1 then steps back to 28 February.
        for (const int64_t offset : {-86'401, -1, 0, 1, 3'599, 3'600, 86'399, 86'400, -1})
            samples.push_back(midnight + offset);
    }
    int direct = 0;
    for (int64_t sample : samples) {
        // The remainder keeps the sign of the sample, so dates before 1970 get a negative
        // fraction. Sample -1 becomes -1.001 seconds, which must be written as second -2, the
        // floor, and not be rounded towards zero.
        const QVDate date{std::chrono::seconds(sample) + std::chrono::milliseconds(sample % 1000)};
        auto text = ServerDateText::format(date);
        if (!text) continue;
        ++direct;
        EXPECT_EQ(*text, formatter.stringFromDate(date)) << sample;
        EXPECT_EQ(ServerDateText::parse(*text), std::chrono::floor<std::chrono::seconds>(date));
    }
    // Declined samples are skipped, so this keeps the loop from passing on too few. The covered
    // years make up about half of the random range, or roughly 1000 of the 2000 draws.
    EXPECT_GT(direct, 500);
    // These are one second before 1900 and the first second of 2200, both just outside what is
    // written directly.
    EXPECT_EQ(ServerDateText::format(QVDate(std::chrono::seconds(-2'208'988'801))), std::nullopt);
    EXPECT_EQ(ServerDateText::format(QVDate(std::chrono::seconds(7'258'118'400))), std::nullopt);
}

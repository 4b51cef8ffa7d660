#include "Classes/BusinessLogic/Models/Mapping/ServerDateText.h"
#include "Platform/Foundation/DateFormatter.h"

#include <gtest/gtest.h>

#include <random>

namespace {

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
        if (direct) {
            EXPECT_EQ(direct, formatter.dateFromString(text)) << text;
        }
    }
    EXPECT_EQ(ServerDateText::parse("2017-03-01T10:20:30Z"),
              QVDate(std::chrono::seconds(1'488'363'630)));
    EXPECT_EQ(ServerDateText::parse("2017-02-29T00:00:00Z"), std::nullopt);
    EXPECT_EQ(ServerDateText::parse("2017-03-01T10:20:30.123Z"), std::nullopt);
}

TEST(ServerDateText, WritesWhatTheFormatterWrites) {
    const auto formatter = serverFormatter();
    std::mt19937_64 random(42);
    // About the whole range of QVDate: 1678 to 2262.
    std::uniform_int_distribution<int64_t> seconds(-9'200'000'000, 9'200'000'000);
    std::vector<int64_t> samples = {
        0, -1, 951'782'400, 1'488'363'630, -2'208'988'800, 7'258'118'399};
    for (int i = 0; i < 2000; ++i)
        samples.push_back(seconds(random));
    int direct = 0;
    for (int64_t sample : samples) {
        const QVDate date{std::chrono::seconds(sample) + std::chrono::milliseconds(sample % 1000)};
        auto text = ServerDateText::format(date);
        if (!text) continue;
        ++direct;
        EXPECT_EQ(*text, formatter.stringFromDate(date)) << sample;
        EXPECT_EQ(ServerDateText::parse(*text), std::chrono::floor<std::chrono::seconds>(date));
    }
    EXPECT_GT(direct, 500);
    EXPECT_EQ(ServerDateText::format(QVDate(std::chrono::seconds(-2'208'988'801))), std::nullopt);
    EXPECT_EQ(ServerDateText::format(QVDate(std::chrono::seconds(7'258'118'400))), std::nullopt);
}

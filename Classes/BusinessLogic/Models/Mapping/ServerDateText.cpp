#include "Classes/BusinessLogic/Models/Mapping/ServerDateText.h"

#include <chrono>

namespace {

constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;

// The value of two digits; a byte that is no digit sets `notDigits`, so that all are checked
// with one test.
inline unsigned serverDateTwoDigits(const char* at, unsigned& notDigits) {
    const unsigned high = static_cast<unsigned char>(at[0]) - unsigned{'0'};
    const unsigned low = static_cast<unsigned char>(at[1]) - unsigned{'0'};
    notDigits |= static_cast<unsigned>(high > 9) | static_cast<unsigned>(low > 9);
    return high * 10 + low;
}

void appendDigits(std::string& text, int value, int count) {
    for (int divisor = count == 4 ? 1000 : 10; divisor > 0; divisor /= 10)
        text.push_back(static_cast<char>('0' + value / divisor % 10));
}

} // namespace

std::optional<QVDate> ServerDateText::parse(std::string_view text) {
    if (text.size() != kShape.size() || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const char* bytes = text.data();
    unsigned notDigits = 0;
    const int year = static_cast<int>(serverDateTwoDigits(bytes, notDigits) * 100 +
                                      serverDateTwoDigits(bytes + 2, notDigits));
    const unsigned month = serverDateTwoDigits(bytes + 5, notDigits),
                   day = serverDateTwoDigits(bytes + 8, notDigits),
                   hours = serverDateTwoDigits(bytes + 11, notDigits),
                   minutes = serverDateTwoDigits(bytes + 14, notDigits),
                   seconds = serverDateTwoDigits(bytes + 17, notDigits);
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    if (notDigits || year < kFirstYear || year > kLastYear || !date.ok() || hours > 23 ||
        minutes > 59 || seconds > 59)
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds);
}

std::optional<std::string> ServerDateText::format(QVDate date) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date);
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day day(days);
    const std::chrono::hh_mm_ss time(seconds - days);
    const int year = int(day.year());
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    std::string text;
    text.reserve(kShape.size());
    appendDigits(text, year, 4);
    text.push_back('-');
    appendDigits(text, int(unsigned(day.month())), 2);
    text.push_back('-');
    appendDigits(text, int(unsigned(day.day())), 2);
    text.push_back('T');
    appendDigits(text, int(time.hours().count()), 2);
    text.push_back(':');
    appendDigits(text, int(time.minutes().count()), 2);
    text.push_back(':');
    appendDigits(text, int(time.seconds().count()), 2);
    text.push_back('Z');
    return text;
}

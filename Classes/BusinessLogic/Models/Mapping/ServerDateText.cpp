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

// Writes the value's last `count` digits at `at`.
void putDigits(char* at, unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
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
    Text text;
    if (!format(date, text)) return std::nullopt;
    return std::string(text.data(), text.size());
}

bool ServerDateText::format(QVDate date, Text& text) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date);
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day day(days);
    const std::chrono::hh_mm_ss time(seconds - days);
    const int year = int(day.year());
    if (year < kFirstYear || year > kLastYear) return false;
    char* at = text.data();
    putDigits(at, static_cast<unsigned>(year), 4);
    at[4] = '-';
    putDigits(at + 5, unsigned(day.month()), 2);
    at[7] = '-';
    putDigits(at + 8, unsigned(day.day()), 2);
    at[10] = 'T';
    putDigits(at + 11, static_cast<unsigned>(time.hours().count()), 2);
    at[13] = ':';
    putDigits(at + 14, static_cast<unsigned>(time.minutes().count()), 2);
    at[16] = ':';
    putDigits(at + 17, static_cast<unsigned>(time.seconds().count()), 2);
    at[19] = 'Z';
    return true;
}

#include "Classes/BusinessLogic/Models/Mapping/ServerDateText.h"

#include <chrono>
#include <cstdint>

namespace {

constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;

// Days from 1970-01-01 to a day of the proleptic Gregorian calendar, in eras of 400 years
// counted from March, so that a leap day ends its year.
int64_t daysSinceEpoch(int year, unsigned month, unsigned day) {
    year -= month <= 2;
    const int era = year / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return int64_t{era} * 146097 + dayOfEra - 719468;
}

// The value of two digits; a byte that is no digit sets `notDigits`, so that all are checked
// with one test.
inline unsigned serverDateTwoDigits(const char* at, unsigned& notDigits) {
    const unsigned high = static_cast<unsigned char>(at[0]) - unsigned{'0'};
    const unsigned low = static_cast<unsigned char>(at[1]) - unsigned{'0'};
    notDigits |= static_cast<unsigned>(high > 9) | static_cast<unsigned>(low > 9);
    return high * 10 + low;
}

unsigned daysInMonth(int year, unsigned month) {
    if (month != 2) return 30 + ((month + month / 8) & 1);
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29 : 28;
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
    if (notDigits || year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month) || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return QVDate(std::chrono::seconds(daysSinceEpoch(year, month, day) * 86400 +
                                       int64_t{hours * 3600 + minutes * 60 + seconds}));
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

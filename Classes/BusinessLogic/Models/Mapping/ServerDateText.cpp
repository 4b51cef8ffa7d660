#include "Classes/BusinessLogic/Models/Mapping/ServerDateText.h"

#include <chrono>

namespace {

constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;

int digits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

void appendDigits(std::string& text, int value, int count) {
    for (int divisor = count == 4 ? 1000 : 10; divisor > 0; divisor /= 10)
        text.push_back(static_cast<char>('0' + value / divisor % 10));
}

} // namespace

std::optional<QVDate> ServerDateText::parse(std::string_view text) {
    if (text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const std::chrono::year_month_day day{std::chrono::year(digits(text, 0, 4)),
                                          std::chrono::month(digits(text, 5, 2)),
                                          std::chrono::day(digits(text, 8, 2))};
    const int hours = digits(text, 11, 2), minutes = digits(text, 14, 2),
              seconds = digits(text, 17, 2);
    const int year = int(day.year());
    if (!day.ok() || year < kFirstYear || year > kLastYear || hours > 23 || minutes > 59 ||
        seconds > 59)
        return std::nullopt;
    return std::chrono::sys_days(day) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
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

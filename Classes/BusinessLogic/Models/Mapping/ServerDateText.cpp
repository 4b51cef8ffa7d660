#include "Classes/BusinessLogic/Models/Mapping/ServerDateText.h"

#include "Classes/BusinessLogic/Models/Mapping/WordAt.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;

// The text is read as three words: "yyyy-MM-", "ddTHH:mm" and ":ssZ". A word of the server's
// shape holds its separators in their places and digits in the others.
struct DateWordShape {
    uint64_t separatorBytes = 0;
    uint64_t separators = 0;
    // '0' in the places of the separators.
    uint64_t zeros = 0;
};

constexpr DateWordShape dateWordShape(std::string_view shape) {
    DateWordShape word;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == 'd') continue;
        word.separatorBytes |= uint64_t{0xFF} << (8 * i);
        word.separators |= uint64_t{static_cast<unsigned char>(shape[i])} << (8 * i);
        word.zeros |= uint64_t{'0'} << (8 * i);
    }
    return word;
}

// Whether the word has the shape: its separators, and in the other places bytes whose high half
// is 3 and whose low half stays below 16 when 6 is added, digits.
template <class Word> bool hasDateWordShape(Word word, DateWordShape shape) {
    constexpr Word kOnes = static_cast<Word>(0x0101010101010101ULL);
    constexpr Word kHigh = kOnes * 0xF0;
    const auto separatorBytes = static_cast<Word>(shape.separatorBytes);
    if ((word & separatorBytes) != static_cast<Word>(shape.separators)) return false;
    const Word digits = (word & ~separatorBytes) | static_cast<Word>(shape.zeros);
    return (digits & kHigh) == kOnes * 0x30 && ((digits + kOnes * 0x06) & kHigh) == kOnes * 0x30;
}

// The value of two digits, already checked.
inline unsigned serverDateTwoDigits(const char* at) {
    return static_cast<unsigned>(at[0] - '0') * 10 + static_cast<unsigned>(at[1] - '0');
}

// Within the covered years every fourth year is a leap year but 1900 and 2100.
constexpr bool isCoveredLeapYear(int year) {
    return (year & 3) == 0 && year != 1900 && year != 2100;
}

// The days from 1 January 1970 to 1 January of a covered year: a leap day every fourth year
// from 1972 (the shift rounds down before 1970 too), less those of 1900 and 2100.
constexpr int64_t daysBeforeCoveredYear(int year) {
    return int64_t{year - 1970} * 365 + ((year - 1969) >> 2) + (year <= 1900 ? 1 : 0) -
           (year > 2100 ? 1 : 0);
}
static_assert(daysBeforeCoveredYear(1900) == -25567 && daysBeforeCoveredYear(2000) == 10957 &&
              daysBeforeCoveredYear(2101) == 47847 && daysBeforeCoveredYear(2199) == 83641);

// Writes the value's last `count` digits at `at`.
void putDigits(char* at, unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

} // namespace

std::optional<QVDate> ServerDateText::parse(std::string_view text) {
    if (text.size() != kLength) return std::nullopt;
    const char* bytes = text.data();
    static constexpr DateWordShape kDate = dateWordShape("dddd-dd-");
    static constexpr DateWordShape kTime = dateWordShape("ddTdd:dd");
    static constexpr DateWordShape kSeconds = dateWordShape(":ddZ");
    const auto dateWord = wordAt<uint64_t>(bytes);
    const auto timeWord = wordAt<uint64_t>(bytes + 8);
    if (!hasDateWordShape(timeWord, kTime) ||
        !hasDateWordShape(wordAt<uint32_t>(bytes + 16), kSeconds))
        return std::nullopt;
    // The days read last on this thread, by their text "yyyy-MM-dd": the dates of an answer fall
    // on a few days (an object's creation and its last change on two), so mostly only the time of
    // day is worked out. An empty place holds no digits, so no text finds it.
    struct ReadDay {
        uint64_t dateWord = 0;
        uint16_t dayDigits = 0;
        int64_t days = 0;
    };
    thread_local struct {
        std::array<ReadDay, 4> days;
        size_t next = 0;
    } tReadDays;
    auto& read = tReadDays;
    const auto dayDigits = static_cast<uint16_t>(timeWord);
    const ReadDay* known = nullptr;
    for (const auto& day : read.days) {
        if (day.dateWord == dateWord && day.dayDigits == dayDigits) known = &day;
    }
    const unsigned hours = serverDateTwoDigits(bytes + 11),
                   minutes = serverDateTwoDigits(bytes + 14),
                   seconds = serverDateTwoDigits(bytes + 17);
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    const int64_t time = hours * 3600 + minutes * 60 + seconds;
    if (known) return QVDate(std::chrono::seconds(known->days * 86400 + time));
    if (!hasDateWordShape(dateWord, kDate)) return std::nullopt;
    const int year =
        static_cast<int>(serverDateTwoDigits(bytes) * 100 + serverDateTwoDigits(bytes + 2));
    const unsigned month = serverDateTwoDigits(bytes + 5), day = serverDateTwoDigits(bytes + 8);
    // The days of a common year before each month, and before the next year.
    static constexpr std::array<unsigned, 13> kDaysBefore = {0,   31,  59,  90,  120, 151, 181,
                                                             212, 243, 273, 304, 334, 365};
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12) return std::nullopt;
    const bool leapYear = isCoveredLeapYear(year);
    if (day < 1 || day > kDaysBefore[month] - kDaysBefore[month - 1] + (month == 2 && leapYear))
        return std::nullopt;
    const int64_t days = daysBeforeCoveredYear(year) + kDaysBefore[month - 1] +
                         (month > 2 && leapYear ? 1 : 0) + day - 1;
    read.days[read.next] = {dateWord, dayDigits, days};
    read.next = (read.next + 1) % read.days.size();
    return QVDate(std::chrono::seconds(days * 86400 + time));
}

std::optional<std::string> ServerDateText::format(QVDate date) {
    Text text;
    if (!format(date, text)) return std::nullopt;
    return std::string(text.data(), text.size());
}

bool ServerDateText::format(QVDate date, Text& text) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date);
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    // The dates written one after another mostly fall on one day: its text is kept, and only the
    // time of day is worked out again.
    thread_local struct {
        int64_t days = INT64_MIN;
        bool covered = false;
        std::array<char, 10> text{};
    } tLastDay;
    auto& day = tLastDay;
    const int64_t dayNumber = days.time_since_epoch().count();
    if (day.days != dayNumber) {
        const std::chrono::year_month_day calendar(days);
        const int year = int(calendar.year());
        day.days = dayNumber;
        day.covered = year >= kFirstYear && year <= kLastYear;
        char* at = day.text.data();
        putDigits(at, static_cast<unsigned>(year), 4);
        at[4] = '-';
        putDigits(at + 5, unsigned(calendar.month()), 2);
        at[7] = '-';
        putDigits(at + 8, unsigned(calendar.day()), 2);
    }
    if (!day.covered) return false;
    const auto time = static_cast<unsigned>((seconds - days).count());
    char* at = text.data();
    std::copy(day.text.begin(), day.text.end(), at);
    at[10] = 'T';
    putDigits(at + 11, time / 3600, 2);
    at[13] = ':';
    putDigits(at + 14, time / 60 % 60, 2);
    at[16] = ':';
    putDigits(at + 17, time % 60, 2);
    at[19] = 'Z';
    return true;
}

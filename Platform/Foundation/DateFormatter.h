#pragma once

#include "Platform/Foundation/QVDate.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class DateFormatterStyle { None, Short, Medium, Long, Full };

// Dates to text and back through ICU, with the platform's pattern syntax ("yyyy" is the calendar
// year, "YYYY" the week-based year). A pattern or a pair of styles decides the form, whichever was
// set last. Without a locale or time zone of its own a formatter follows the process defaults at
// the time of use. Parsing is strict: the whole text must match and name a real date.
// Safe to share between threads.
class DateFormatter {
public:
    DateFormatter();
    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);
    ~DateFormatter();

    void setDateFormat(std::string_view pattern);
    void setDateStyle(DateFormatterStyle style);
    void setTimeStyle(DateFormatterStyle style);
    void setLocaleIdentifier(std::string_view identifier);
    // False, leaving the zone as it was, for a name ICU does not know ("GMT", "Europe/Paris" are).
    bool setTimeZone(std::string_view name);

    std::string dateFormat() const;
    std::string localeIdentifier() const;
    std::string timeZone() const;

    // Empty when both styles are None and no pattern is set, as on the platform.
    std::string stringFromDate(QVDate date) const;
    // nullopt also for a valid date a QVDate cannot hold (before 1678 or after 2262).
    std::optional<QVDate> dateFromString(std::string_view text) const;

    // The process defaults; the same settings as Locale's current locale and TimeZone's default.
    static void setDefaultLocaleIdentifier(std::string_view identifier);
    static bool setDefaultTimeZone(std::string_view name);
    static std::string defaultLocaleIdentifier();
    static std::string defaultTimeZone();

private:
    struct Engine;
    struct Settings {
        bool usesPattern = false;
        std::string pattern;
        DateFormatterStyle dateStyle = DateFormatterStyle::None;
        DateFormatterStyle timeStyle = DateFormatterStyle::None;
        std::optional<std::string> locale;
        std::optional<std::string> timeZone;
    };

    // The ICU formatter for the current settings and defaults; called with mutex_ held.
    Engine* engine() const;

    mutable std::mutex mutex_;
    Settings settings_;
    mutable std::unique_ptr<Engine> engine_;
};

} // namespace platform

#pragma once

#include <string>
#include <string_view>

namespace platform {

// The process's default time zone by name ("Europe/London", "GMT"): the host's zone until set.
// Date formatters and calendars made without a zone of their own use it.
class TimeZone {
public:
    static std::string defaultTimeZoneName();
    // False, leaving the default as it was, for a name ICU does not know. Empty restores the
    // host's.
    static bool setDefaultTimeZoneName(std::string_view name);
    static bool isKnownTimeZoneName(std::string_view name);
};

} // namespace platform

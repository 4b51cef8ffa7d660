#pragma once

#include <cstdint>
#include <string>

namespace server {

// Times are kept as microseconds since 1970 (UTC) and written in the API's date format,
// "yyyy-MM-dd'T'HH:mm:ss'Z'".
class ServerTime {
public:
    static int64_t now();
    // Later than every value it returned before in this process, so entries stored one after
    // another never share a time (chat cursors rely on it).
    static int64_t uniqueNow();
    static std::string dateText(int64_t microseconds);
    // The day in UTC as the client writes days for a member, "Nov 2 2026", for texts the client
    // shows as they stand.
    static std::string dayText(int64_t microseconds);
    static int64_t fromCalendar(int year, int month, int day, int hour = 0, int minute = 0);
};

} // namespace server

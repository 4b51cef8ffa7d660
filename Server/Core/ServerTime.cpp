/*
 * Reads the system clock in microseconds, hands out strictly increasing timestamps, and converts
 * between such counts and calendar dates in UTC. The one piece of shared state is the last unique
 * timestamp, an atomic that threads advance without a lock.
 */
#include "Server/Core/ServerTime.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

namespace server {

namespace {
std::atomic<int64_t> gLastUnique{0};
} // namespace

int64_t ServerTime::now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t ServerTime::uniqueNow() {
    int64_t candidate = now();
    int64_t last = gLastUnique.load();
    while (true) {
        // When the clock stands still or steps back, counting goes on from the last value: with
        // 500 handed out and the clock at 500 or 480, the next is 501.
        int64_t next = candidate > last ? candidate : last + 1;
        // A failed exchange loads the value another thread stored into `last`, so the next round
        // computes from that one.
        if (gLastUnique.compare_exchange_weak(last, next)) return next;
    }
}

std::string ServerTime::dateText(int64_t microseconds) {
    using namespace std::chrono;
    // Rounds down to the whole second, also before 1970, where `%` gives a negative remainder: for
    // -1 the adjusted remainder is 999999, which leaves -1000000, or 23:59:59 on 31 December 1969.
    auto seconds = sys_seconds(duration_cast<std::chrono::seconds>(
        std::chrono::microseconds(microseconds) -
        std::chrono::microseconds(((microseconds % 1000000) + 1000000) % 1000000)));
    auto day = floor<days>(seconds);
    year_month_day date(day);
    hh_mm_ss time(seconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                  long(time.minutes().count()), long(time.seconds().count()));
    return text;
}

std::string ServerTime::dayText(int64_t microseconds) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    using namespace std::chrono;
    const year_month_day date(
        floor<days>(sys_time<std::chrono::microseconds>(std::chrono::microseconds(microseconds))));
    return std::string(kMonths[unsigned(date.month()) - 1]) + " " +
           std::to_string(unsigned(date.day())) + " " + std::to_string(int(date.year()));
}

int64_t ServerTime::fromCalendar(int year, int month, int day, int hour, int minute) {
    using namespace std::chrono;
    sys_days date =
        year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day));
    auto instant = date + hours(hour) + minutes(minute);
    return duration_cast<microseconds>(instant.time_since_epoch()).count();
}

} // namespace server

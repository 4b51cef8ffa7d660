/*
 * Gets the sample world's start time, in microseconds, from the account store's text metadata and
 * turns it into a shift of whole days.
 */
#include "Server/Content/SampleWorldTime.h"

#include "Server/Core/ServerTime.h"
#include "Server/Store/AccountStore.h"

#include <string>

namespace server {

namespace {

constexpr const char* kMetaKey = "sampleWorldTime";
constexpr int64_t kDay = 86400ll * 1000000;

} // namespace

int64_t SampleWorldTime::scriptDay() {
    return ServerTime::fromCalendar(2025, 6, 28);
}

int64_t SampleWorldTime::of(AccountStore& accounts, bool newFolder, int64_t now) {
    const int64_t initial = newFolder ? now : scriptDay() + 9 * 3600ll * 1000000;
    const std::string kept = accounts.metaValue(kMetaKey, std::to_string(initial));
    try {
        return std::stoll(kept);
    } catch (const std::exception&) {
        return initial;
    }
}

int64_t SampleWorldTime::dayShift(int64_t worldTime) {
    // The remainder is made non-negative so that times before the epoch also round down: -1 leaves
    // kDay - 1 and gives the day -kDay.
    const int64_t day = worldTime - ((worldTime % kDay) + kDay) % kDay;
    return day - scriptDay();
}

} // namespace server

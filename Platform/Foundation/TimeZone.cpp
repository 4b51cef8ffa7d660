/*
 * Keeps one default time zone name for the whole process. The first read asks ICU for the host's
 * zone and caches the answer, so later host changes go unseen until an empty name clears it. A new
 * name is checked against ICU before it is stored.
 */
#include "Platform/Foundation/TimeZone.h"

#include "Platform/Foundation/ICUString.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <optional>

namespace platform {

namespace {

// Guards the optional behind defaultName(), which takes no lock itself: hold this for as long as
// the reference is used.
std::mutex gTimeZoneMutex;

// Never destroyed: formatters and calendars on any thread read it, and a worker may still read
// it while the process exits and destroys its statics.
std::optional<std::string>& defaultName() {
    static auto* name = new std::optional<std::string>();
    return *name;
}

std::string hostTimeZoneName() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (zone) zone->getID(id);
    std::string name = utf8String(id);
    if (name.empty() || name == UCAL_UNKNOWN_ZONE_ID) return "GMT";
    return name;
}

} // namespace

std::string TimeZone::defaultTimeZoneName() {
    std::lock_guard lock(gTimeZoneMutex);
    auto& name = defaultName();
    if (!name) name = hostTimeZoneName();
    return *name;
}

bool TimeZone::setDefaultTimeZoneName(std::string_view name) {
    if (name.empty()) {
        std::lock_guard lock(gTimeZoneMutex);
        defaultName().reset();
        return true;
    }
    if (!isKnownTimeZoneName(name)) return false;
    std::lock_guard lock(gTimeZoneMutex);
    defaultName() = std::string(name);
    return true;
}

bool TimeZone::isKnownTimeZoneName(std::string_view name) {
    if (name.empty()) return false;
    auto id = icuString(name);
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
    icu::UnicodeString resolved;
    zone->getID(resolved);
    // createTimeZone answers an unrecognised name with the unknown zone rather than null, so the
    // resolved ID tells them apart.
    return resolved != icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID);
}

} // namespace platform

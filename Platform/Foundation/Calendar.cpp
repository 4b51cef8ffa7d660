/*
 * Answers calendar questions by running ICU's Gregorian calendar on single moments. A Calendar
 * holds a zone name and a shared constant prototype; an operation clones the prototype, reads or
 * changes fields on the clone, and converts any resulting moment back to a QVDate. gregorian()
 * builds the prototypes and keeps the latest one per thread, so repeated requests for one zone
 * share it. Where a method checks ICU's status, failure becomes nullopt, zero or the date passed
 * in.
 */
#include "Platform/Foundation/Calendar.h"

#include "Platform/Foundation/ICUString.h"
#include "Platform/Foundation/TimeZone.h"
#include "Platform/Foundation/UnixMilliseconds.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// ICU's add() takes a 32-bit amount. A plain cast would turn 4294967297 days into 1; this gives
// 2147483647.
int32_t clampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

UCalendarDateFields icuField(CalendarUnit unit) {
    switch (unit) {
    case CalendarUnit::Year:
        return UCAL_YEAR;
    case CalendarUnit::Month:
        return UCAL_MONTH;
    case CalendarUnit::Week:
        return UCAL_WEEK_OF_YEAR;
    case CalendarUnit::Day:
        return UCAL_DATE;
    case CalendarUnit::Hour:
        return UCAL_HOUR_OF_DAY;
    case CalendarUnit::Minute:
        return UCAL_MINUTE;
    case CalendarUnit::Second:
        break;
    }
    return UCAL_SECOND;
}

} // namespace

struct Calendar::Prototype {
    std::unique_ptr<icu::Calendar> calendar;

    // ICU calendars carry mutable state, so every operation works on its own copy.
    std::unique_ptr<icu::Calendar> at(QVDate date) const {
        std::unique_ptr<icu::Calendar> copy(calendar->clone());
        UErrorCode status = U_ZERO_ERROR;
        copy->setTime(toUnixMilliseconds(date), status);
        return copy;
    }
};

Calendar::Calendar(std::string timeZone, std::shared_ptr<const Prototype> prototype)
    : timeZone_(std::move(timeZone)), prototype_(std::move(prototype)) {}

Calendar Calendar::current() {
    auto calendar = gregorian(TimeZone::defaultTimeZoneName());
    return calendar ? *calendar : *gregorian("GMT");
}

std::optional<Calendar> Calendar::gregorian(std::string_view timeZoneName) {
    // Making one costs a time-zone lookup in ICU's data, and a chat asks for the current one per
    // row it adds; the prototype is never changed, so the last one made is taken again.
    thread_local std::string lastName;
    thread_local std::shared_ptr<const Prototype> last;
    // Until a first calendar is made lastName is empty, so without the test of last an empty name
    // would match and yield a Calendar with no prototype.
    if (last && lastName == timeZoneName) return Calendar(lastName, last);
    // createTimeZone() does not fail for an unknown name but returns a zone that behaves as GMT,
    // so the name has to be checked first.
    if (!TimeZone::isKnownTimeZoneName(timeZoneName)) return std::nullopt;
    auto id = icuString(timeZoneName);
    UErrorCode status = U_ZERO_ERROR;
    auto prototype = std::make_shared<Prototype>();
    // The calendar adopts the zone object and deletes it. The root locale keeps its week rules
    // independent of the current locale.
    prototype->calendar = std::make_unique<icu::GregorianCalendar>(
        icu::TimeZone::createTimeZone(id), icu::Locale::getRoot(), status);
    if (U_FAILURE(status)) return std::nullopt;
    // Name and prototype change together and only after success, so a failed call leaves the
    // previous pair usable.
    lastName = timeZoneName;
    last = std::move(prototype);
    return Calendar(lastName, last);
}

DateComponents Calendar::components(QVDate date) const {
    auto calendar = prototype_->at(date);
    UErrorCode status = U_ZERO_ERROR;
    DateComponents components;
    components.year = calendar->get(UCAL_YEAR, status);
    // ICU counts months from 0: January is 0 there and 1 here.
    components.month = calendar->get(UCAL_MONTH, status) + 1;
    components.day = calendar->get(UCAL_DATE, status);
    components.hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    components.minute = calendar->get(UCAL_MINUTE, status);
    components.second = calendar->get(UCAL_SECOND, status);
    components.weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
    return components;
}

std::optional<QVDate> Calendar::dateFromComponents(const DateComponents& components) const {
    std::unique_ptr<icu::Calendar> calendar(prototype_->calendar->clone());
    // Drops the clone's own moment; otherwise its milliseconds, which the components do not carry,
    // would end up in the result.
    calendar->clear();
    calendar->set(components.year, components.month - 1, components.day, components.hour,
                  components.minute, components.second);
    UErrorCode status = U_ZERO_ERROR;
    // set() only records the fields; getTime() resolves them, rolls over those out of range and
    // reports failure.
    UDate date = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return fromUnixMilliseconds(date);
}

int64_t Calendar::differenceInUnit(CalendarUnit unit, QVDate from, QVDate to) const {
    auto calendar = prototype_->at(from);
    UErrorCode status = U_ZERO_ERROR;
    // Counts the steps of the unit that fit before the target: 31 January to 1 March is 1 month,
    // since a second step would reach 31 March.
    int32_t difference = calendar->fieldDifference(toUnixMilliseconds(to), icuField(unit), status);
    return U_FAILURE(status) ? 0 : difference;
}

int64_t Calendar::daysBetweenDays(QVDate from, QVDate to) const {
    UErrorCode status = U_ZERO_ERROR;
    // The Julian day number goes up by one at each local midnight, so 23:00 to 01:00 the next day
    // is 1 here, where differenceInUnit gives 0 days.
    int64_t fromDay = prototype_->at(from)->get(UCAL_JULIAN_DAY, status);
    int64_t toDay = prototype_->at(to)->get(UCAL_JULIAN_DAY, status);
    return toDay - fromDay;
}

QVDate Calendar::startOfDay(QVDate date) const {
    auto calendar = prototype_->at(date);
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    UErrorCode status = U_ZERO_ERROR;
    UDate start = calendar->getTime(status);
    if (U_FAILURE(status)) return date;
    return fromUnixMilliseconds(start).value_or(date);
}

// The answer depends on this calendar's zone: 23:30 and 00:30 GMT are two days in GMT but one
// winter day in Paris.
bool Calendar::isDateInSameDayAsDate(QVDate date, QVDate other) const {
    return daysBetweenDays(date, other) == 0;
}

QVDate Calendar::dateByAddingDays(int64_t days, QVDate date) const {
    auto calendar = prototype_->at(date);
    UErrorCode status = U_ZERO_ERROR;
    // Moves the date field and keeps the wall-clock time, so noon stays noon across a
    // daylight-saving change.
    calendar->add(UCAL_DATE, clampToInt32(days), status);
    UDate result = calendar->getTime(status);
    if (U_FAILURE(status)) return date;
    return fromUnixMilliseconds(result).value_or(date);
}

QVDate Calendar::dateByAddingMonths(int64_t months, QVDate date) const {
    auto calendar = prototype_->at(date);
    UErrorCode status = U_ZERO_ERROR;
    // A day the target month lacks is pinned to its last one: 31 January plus 1 month is 28 or 29
    // February. Two single steps can therefore end on 28 March where one step of 2 gives 31 March.
    calendar->add(UCAL_MONTH, clampToInt32(months), status);
    UDate result = calendar->getTime(status);
    if (U_FAILURE(status)) return date;
    return fromUnixMilliseconds(result).value_or(date);
}

} // namespace platform

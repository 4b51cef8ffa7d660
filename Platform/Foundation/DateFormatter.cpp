/*
 * Formats and parses dates with an ICU formatter that is built only when needed. The setters
 * change settings_ and drop engine_; the next call that needs ICU gets a new one from engine(),
 * which also rebuilds when the process defaults it relied on have changed. One mutex guards both
 * members, so a caller of engine() holds it until it has finished with the returned pointer. The
 * static functions pass straight through to Locale and TimeZone.
 */
#include "Platform/Foundation/DateFormatter.h"

#include "Platform/Foundation/ICUString.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/TimeZone.h"
#include "Platform/Foundation/UnixMilliseconds.h"

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace platform {

namespace {

icu::DateFormat::EStyle icuStyle(DateFormatterStyle style) {
    switch (style) {
    case DateFormatterStyle::Short:
        return icu::DateFormat::kShort;
    case DateFormatterStyle::Medium:
        return icu::DateFormat::kMedium;
    case DateFormatterStyle::Long:
        return icu::DateFormat::kLong;
    case DateFormatterStyle::Full:
        return icu::DateFormat::kFull;
    case DateFormatterStyle::None:
        break;
    }
    return icu::DateFormat::kNone;
}

// Recent locale data puts a narrow no-break space before the am/pm marker of the styles; the
// screens show, and members type, a plain space.
void usePlainSpaces(icu::DateFormat& format) {
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(&format);
    if (!simple) return;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    // The pattern drives parsing as well as formatting, so both take the plain space.
    pattern.findAndReplace(icu::UnicodeString(char16_t(0x202F)), icu::UnicodeString(u' '));
    simple->applyPattern(pattern);
}

// ICU accepts a text that ends where the pattern's closing literal should start (a missing final
// 'Z'), so parsing checks that literal itself.
icu::UnicodeString trailingLiteral(const icu::DateFormat& format) {
    auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(&format);
    if (!simple) return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    // Collects literal text and starts again at each field letter, so what is left follows the
    // last field. For yyyy-MM-dd'T'HH:mm:ss'Z' the hyphens, the T and the colons are each dropped
    // at the next letter, and Z remains.
    icu::UnicodeString literal;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            // Two apostrophes in a row stand for one literal apostrophe, inside quotes or outside;
            // the second is skipped so that it does not toggle the quoting.
            if (i + 1 < pattern.length() && pattern.charAt(i + 1) == u'\'') {
                literal += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            literal.remove();
        } else {
            literal += c;
        }
    }
    return literal;
}

} // namespace

// An ICU formatter with the locale and zone names it was built for, which engine() compares with
// the current ones. format is null when the settings give no usable formatter.
struct DateFormatter::Engine {
    std::string locale;
    std::string timeZone;
    std::unique_ptr<icu::DateFormat> format;
    icu::UnicodeString trailingLiteral;
};

DateFormatter::DateFormatter() = default;

DateFormatter::DateFormatter(const DateFormatter& other) {
    std::lock_guard lock(other.mutex_);
    // Only the settings are copied. The ICU formatter is guarded by the other object's mutex, so
    // the copy builds its own on first use.
    settings_ = other.settings_;
}

DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
    if (this == &other) return *this;
    // Takes both mutexes without deadlock when two threads assign a to b and b to a.
    // Self-assignment has to return earlier, because one mutex cannot be locked twice here.
    std::scoped_lock lock(mutex_, other.mutex_);
    settings_ = other.settings_;
    engine_.reset();
    return *this;
}

DateFormatter::~DateFormatter() = default;

void DateFormatter::setDateFormat(std::string_view pattern) {
    std::lock_guard lock(mutex_);
    settings_.usesPattern = true;
    settings_.pattern = std::string(pattern);
    engine_.reset();
}

void DateFormatter::setDateStyle(DateFormatterStyle style) {
    std::lock_guard lock(mutex_);
    // The other style keeps its value, so the two styles can be set in either order.
    settings_.usesPattern = false;
    settings_.dateStyle = style;
    engine_.reset();
}

void DateFormatter::setTimeStyle(DateFormatterStyle style) {
    std::lock_guard lock(mutex_);
    settings_.usesPattern = false;
    settings_.timeStyle = style;
    engine_.reset();
}

void DateFormatter::setLocaleIdentifier(std::string_view identifier) {
    std::lock_guard lock(mutex_);
    settings_.locale = std::string(identifier);
    engine_.reset();
}

bool DateFormatter::setTimeZone(std::string_view name) {
    if (!TimeZone::isKnownTimeZoneName(name)) return false;
    std::lock_guard lock(mutex_);
    settings_.timeZone = std::string(name);
    engine_.reset();
    return true;
}

std::string DateFormatter::dateFormat() const {
    std::lock_guard lock(mutex_);
    if (settings_.usesPattern) return settings_.pattern;
    // With styles, this is the pattern ICU chose for the locale. The cast also gives null when
    // there is no formatter, so the result is then empty.
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(engine()->format.get());
    if (!simple) return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return utf8String(pattern);
}

std::string DateFormatter::localeIdentifier() const {
    std::lock_guard lock(mutex_);
    return settings_.locale.value_or(Locale::currentLocaleIdentifier());
}

std::string DateFormatter::timeZone() const {
    std::lock_guard lock(mutex_);
    return settings_.timeZone.value_or(TimeZone::defaultTimeZoneName());
}

DateFormatter::Engine* DateFormatter::engine() const {
    std::string locale = settings_.locale.value_or(Locale::currentLocaleIdentifier());
    std::string timeZone = settings_.timeZone.value_or(TimeZone::defaultTimeZoneName());
    // The process defaults can change without any setter running here, so the cached engine counts
    // only while both names still match.
    if (engine_ && engine_->locale == locale && engine_->timeZone == timeZone) return engine_.get();

    auto engine = std::make_unique<Engine>();
    engine->locale = locale;
    engine->timeZone = timeZone;
    icu::Locale icuLocale(locale.c_str());
    UErrorCode status = U_ZERO_ERROR;
    if (settings_.usesPattern) {
        engine->format = std::make_unique<icu::SimpleDateFormat>(icuString(settings_.pattern),
                                                                 icuLocale, status);
    } else if (settings_.dateStyle != DateFormatterStyle::None ||
               settings_.timeStyle != DateFormatterStyle::None) {
        // This call has no status argument and reports failure as null, hence the test before the
        // formatter is used.
        engine->format.reset(icu::DateFormat::createDateTimeInstance(
            icuStyle(settings_.dateStyle), icuStyle(settings_.timeStyle), icuLocale));
        if (engine->format) usePlainSpaces(*engine->format);
    }
    if (U_FAILURE(status)) engine->format.reset();
    if (engine->format) {
        // The formatter takes ownership of the new zone object.
        engine->format->adoptTimeZone(icu::TimeZone::createTimeZone(icuString(timeZone)));
        // A lenient formatter would read 30 February 2023 as 2 March instead of refusing it.
        engine->format->setLenient(false);
        // Taken after usePlainSpaces(), so that it matches the pattern in use.
        engine->trailingLiteral = trailingLiteral(*engine->format);
    }
    // An engine without a formatter is kept too, so unusable settings are not tried again on each
    // call.
    engine_ = std::move(engine);
    return engine_.get();
}

std::string DateFormatter::stringFromDate(QVDate date) const {
    std::lock_guard lock(mutex_);
    auto* format = engine()->format.get();
    if (!format) return {};
    icu::UnicodeString text;
    format->format(toUnixMilliseconds(date), text);
    return utf8String(text);
}

std::optional<QVDate> DateFormatter::dateFromString(std::string_view text) const {
    std::lock_guard lock(mutex_);
    auto* engine = this->engine();
    if (!engine->format || text.empty()) return std::nullopt;
    icu::UnicodeString input = icuString(text);
    icu::ParsePosition position(0);
    UDate date = engine->format->parse(input, position);
    // The error index is negative on success. Parsing may stop early without an error, so the
    // position must also have reached the end of the input.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    // When the pattern ends with a field the literal is empty, and this holds for any text.
    if (!input.endsWith(engine->trailingLiteral)) return std::nullopt;
    return fromUnixMilliseconds(date);
}

void DateFormatter::setDefaultLocaleIdentifier(std::string_view identifier) {
    Locale::setCurrentLocaleIdentifier(identifier);
}

bool DateFormatter::setDefaultTimeZone(std::string_view name) {
    return TimeZone::setDefaultTimeZoneName(name);
}

std::string DateFormatter::defaultLocaleIdentifier() {
    return Locale::currentLocaleIdentifier();
}

std::string DateFormatter::defaultTimeZone() {
    return TimeZone::defaultTimeZoneName();
}

} // namespace platform

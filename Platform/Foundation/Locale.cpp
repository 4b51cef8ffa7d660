/*
 * Answers questions about regions and languages from one process-wide identifier and ICU's data.
 * The identifier is worked out from LANG on the first read, or the first after a reset, and kept
 * under a mutex. Lookups that depend on it take a copy and work outside the lock, so another
 * thread may change it meanwhile without disturbing them.
 */
#include "Platform/Foundation/Locale.h"

#include "Platform/Foundation/ICUString.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

constexpr const char* kFallbackIdentifier = "en_US";

// Must be held while the reference from currentIdentifier() is in use.
std::mutex gLocaleMutex;

// Never destroyed: formatters on any thread read it, and a worker may still format while the
// process exits and destroys its statics.
std::optional<std::string>& currentIdentifier() {
    static auto* identifier = new std::optional<std::string>();
    return *identifier;
}

std::string identifierFromEnvironment() {
    const char* lang = std::getenv("LANG");
    std::string_view value = lang ? lang : "";
    // Cuts the encoding and modifier: "de_DE@euro" becomes "de_DE", and "C.UTF-8" becomes "C",
    // which then gets the fallback.
    value = value.substr(0, value.find_first_of(".@"));
    if (value.empty() || value == "C" || value == "POSIX") return kFallbackIdentifier;
    icu::Locale locale(std::string(value).c_str());
    if (locale.isBogus() || std::string_view(locale.getLanguage()).empty()) {
        return kFallbackIdentifier;
    }
    return locale.getName();
}

// Takes codes such as "US" or "419". Refusing separators keeps the input from adding further parts
// to the identifier built from it.
bool isRegionCode(std::string_view code) {
    if (code.size() < 2 || code.size() > 3) return false;
    for (char c : code) {
        bool alphanumeric =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric) return false;
    }
    return true;
}

} // namespace

std::string Locale::currentLocaleIdentifier() {
    std::lock_guard lock(gLocaleMutex);
    auto& current = currentIdentifier();
    if (!current) current = identifierFromEnvironment();
    return *current;
}

void Locale::setCurrentLocaleIdentifier(std::string_view identifier) {
    std::lock_guard lock(gLocaleMutex);
    if (identifier.empty()) {
        currentIdentifier().reset();
    } else {
        currentIdentifier() = std::string(identifier);
    }
}

std::optional<std::string> Locale::currentCountryCode() {
    icu::Locale locale(currentLocaleIdentifier().c_str());
    std::string country = locale.getCountry();
    if (country.empty()) return std::nullopt;
    return country;
}

std::vector<std::string> Locale::ISOCountryCodes() {
    std::vector<std::string> codes;
    for (const char* const* code = icu::Locale::getISOCountries(); *code; ++code)
        codes.emplace_back(*code);
    return codes;
}

std::optional<std::string> Locale::localizedCountryName(std::string_view countryCode) {
    if (!isRegionCode(countryCode)) return std::nullopt;
    std::string identifier = "und_" + std::string(countryCode);
    icu::Locale region(identifier.c_str());
    icu::UnicodeString name;
    region.getDisplayCountry(icu::Locale(currentLocaleIdentifier().c_str()), name);
    std::string text = utf8String(name);
    // ICU gives the code itself back when it knows no name. Both spellings are compared because
    // ICU upper-cases the region: "zz" may return as "ZZ".
    if (text.empty() || text == region.getCountry() || text == countryCode) return std::nullopt;
    return text;
}

// Only language and region are used: "zh_Hant_TW" gives "zh-TW", and "en" stays "en".
std::vector<std::string> Locale::preferredLanguages() {
    icu::Locale locale(currentLocaleIdentifier().c_str());
    std::string tag = locale.getLanguage();
    if (tag.empty()) tag = "en";
    if (!std::string_view(locale.getCountry()).empty())
        tag += std::string("-") + locale.getCountry();
    return {tag};
}

} // namespace platform

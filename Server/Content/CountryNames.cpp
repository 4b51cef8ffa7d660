/*
 * Validates and names country codes with ICU's data. Both functions first require two ASCII
 * capitals, so "us" or "USA" does not reach ICU: isKnown says false and name gives the text back.
 */
#include "Server/Content/CountryNames.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace server {

namespace {

bool looksLikeCode(const std::string& code) {
    return code.size() == 2 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

bool CountryNames::isKnown(const std::string& countryCode) {
    if (!looksLikeCode(countryCode)) return false;
    for (const char* const* code = icu::Locale::getISOCountries(); *code; ++code)
        if (countryCode == *code) return true;
    return false;
}

std::string CountryNames::name(const std::string& countryCode) {
    if (!looksLikeCode(countryCode)) return countryCode;
    // "und" stands for an undetermined language, so "und_DE" carries just the region, which is
    // enough for ICU to answer "Germany".
    icu::Locale region(("und_" + countryCode).c_str());
    icu::UnicodeString display;
    region.getDisplayCountry(icu::Locale::getEnglish(), display);
    std::string name;
    display.toUTF8String(name);
    return name.empty() ? countryCode : name;
}

} // namespace server

/*
 * Wraps the phone-number library behind the program's own types. parse() turns text into a
 * PhoneNumber or an error, and that number is what the validity check and the two whole-number
 * formatters take. As-you-type formatting stands apart: it works on raw text and a region, without
 * parsing first.
 */
#include "Platform/Phone/PhoneNumberUtil.h"

#include <phonenumbers/asyoutypeformatter.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/unistr.h>

#include <memory>
#include <set>

namespace platform {

namespace {

using LibraryUtil = i18n::phonenumbers::PhoneNumberUtil;

// The library owns this single instance, so it must not be deleted.
const LibraryUtil& library() {
    return *LibraryUtil::GetInstance();
}

std::string phoneParsingErrorDescription(LibraryUtil::ErrorType error) {
    switch (error) {
    case LibraryUtil::INVALID_COUNTRY_CODE_ERROR:
        return "Invalid country calling code";
    case LibraryUtil::NOT_A_NUMBER:
        return "The string supplied did not seem to be a phone number";
    case LibraryUtil::TOO_SHORT_AFTER_IDD:
        return "Phone number too short after the international prefix";
    case LibraryUtil::TOO_SHORT_NSN:
        return "The string supplied is too short to be a phone number";
    case LibraryUtil::TOO_LONG_NSN:
        return "The string supplied is too long to be a phone number";
    // Covers error codes without a case of their own, so the description is never empty.
    default:
        return "The phone number could not be parsed";
    }
}

} // namespace

std::vector<std::string> PhoneNumberUtil::supportedRegions() const {
    // The library fills a set, so the returned list is sorted and free of duplicates.
    std::set<std::string> regions;
    library().GetSupportedRegions(&regions);
    return {regions.begin(), regions.end()};
}

int PhoneNumberUtil::countryCodeForRegion(const std::string& regionCode) const {
    return library().GetCountryCodeForRegion(regionCode);
}

PhoneNumberUtil::Parsed
PhoneNumberUtil::parse(const std::string& text,
                       const std::optional<std::string>& defaultRegion) const {
    auto number = std::make_shared<i18n::phonenumbers::PhoneNumber>();
    // "ZZ" is the library's unknown region: only numbers with their own calling code parse.
    auto error = library().Parse(text, defaultRegion.value_or("ZZ"), number.get());
    if (error != LibraryUtil::NO_PARSING_ERROR) {
        // Exactly one of the two members is set: the error here, the number on success.
        return {std::nullopt,
                QVError{kPhoneNumberParsingErrorDomain,
                        static_cast<int64_t>(error),
                        {{kQVLocalizedDescriptionKey, phoneParsingErrorDescription(error)}}}};
    }
    return {PhoneNumber(std::move(number)), std::nullopt};
}

// A number that parsed can still be invalid, since parsing does not check it against the region's
// numbering patterns.
bool PhoneNumberUtil::isValidNumber(const PhoneNumber& number) const {
    return library().IsValidNumber(number.value());
}

std::string PhoneNumberUtil::formatE164(const PhoneNumber& number) const {
    std::string formatted;
    library().Format(number.value(), LibraryUtil::E164, &formatted);
    return formatted;
}

std::string PhoneNumberUtil::formatInternational(const PhoneNumber& number) const {
    std::string formatted;
    library().Format(number.value(), LibraryUtil::INTERNATIONAL, &formatted);
    return formatted;
}

std::string PhoneNumberUtil::formatAsYouType(const std::string& text,
                                             const std::string& regionCode) const {
    // The library hands over a new formatter that the caller must delete.
    std::unique_ptr<i18n::phonenumbers::AsYouTypeFormatter> formatter(
        library().GetAsYouTypeFormatter(regionCode));
    std::string formatted;
    auto characters = icu::UnicodeString::fromUTF8(text);
    // The index counts UTF-16 units, not characters, so the step depends on the character just
    // read.
    for (int32_t i = 0; i < characters.length();) {
        UChar32 character = characters.char32At(i);
        // Each call replaces the result with the formatting of everything entered so far, so the
        // last one covers the whole text. Empty text returns an empty string.
        formatter->InputDigit(character, &formatted);
        // A character above U+FFFF takes two units; stepping by one would land in its second half
        // and feed it in again.
        i += U16_LENGTH(character);
    }
    return formatted;
}

} // namespace platform

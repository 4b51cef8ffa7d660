#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Phone/PhoneNumber.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kPhoneNumberParsingErrorDomain = "com.quovana.phonenumberparsing";

// Parsing, validation and formatting of telephone numbers with the numbering plans of the
// phone-number library. Stateless: every instance asks the library's one shared utility.
class PhoneNumberUtil {
public:
    struct Parsed {
        std::optional<PhoneNumber> number;
        // Set when the library refused the text: its own error code and description.
        std::optional<QVError> error;
    };

    // Every region the library has numbering data for, upper-case two-letter codes.
    std::vector<std::string> supportedRegions() const;
    // 0 for a region the library does not know, an empty code included.
    int countryCodeForRegion(const std::string& regionCode) const;
    // With no default region only a text with its own "+" calling code parses.
    Parsed parse(const std::string& text, const std::optional<std::string>& defaultRegion) const;
    bool isValidNumber(const PhoneNumber& number) const;
    std::string formatE164(const PhoneNumber& number) const;
    std::string formatInternational(const PhoneNumber& number) const;
    // A new as-you-type formatter for the region, fed the whole text one character at a time.
    std::string formatAsYouType(const std::string& text, const std::string& regionCode) const;
};

} // namespace platform

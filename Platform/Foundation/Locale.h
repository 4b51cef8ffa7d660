#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The process's current locale (ICU identifiers such as "en_US"), and region facts from ICU's data.
// The current locale comes from LANG ("en_GB.UTF-8" gives "en_GB"), else "en_US"; tests set it.
class Locale {
public:
    static std::string currentLocaleIdentifier();
    // An empty identifier restores the default from the environment.
    static void setCurrentLocaleIdentifier(std::string_view identifier);
    // The region of the current locale ("US"); nullopt when the locale names none.
    static std::optional<std::string> currentCountryCode();
    // Two-letter ISO 3166 region codes, upper case.
    static std::vector<std::string> ISOCountryCodes();
    // The region's name in the current locale; nullopt when there is no name for the code.
    static std::optional<std::string> localizedCountryName(std::string_view countryCode);
    // Language tags in order of preference ("en-US"), from the current locale.
    static std::vector<std::string> preferredLanguages();
};

} // namespace platform

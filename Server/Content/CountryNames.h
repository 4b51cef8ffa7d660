#pragma once

#include <string>

namespace server {

// English names of countries by ISO code; the code itself when it names no country.
class CountryNames {
public:
    static std::string name(const std::string& countryCode);
    static bool isKnown(const std::string& countryCode);
};

} // namespace server

/*
 * Builds country objects from the platform locale's region codes and localized names. Nothing is
 * cached, so each call makes new objects. The default country goes through countryWithCode, which
 * turns a missing or empty code into null.
 */
#include "Classes/BusinessLogic/Services/Countries/QVCountriesServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Platform/Foundation/Locale.h"

#include <algorithm>

void QVCountriesServiceImplementation::fetchCountriesWithCompletion(
    QVCompletion<Countries> completion) {
    Countries countries;
    for (const auto& code : platform::Locale::ISOCountryCodes()) {
        auto country = std::make_shared<QVCountry>();
        country->uniqueID = code;
        country->name = platform::Locale::localizedCountryName(code);
        countries.push_back(std::move(country));
    }
    // A country without a name compares as empty text and so comes before the named ones. Equal
    // names keep the order of the code list. In byte order an accented capital in UTF-8 follows Z,
    // so "Åland" comes after "Zambia".
    std::stable_sort(countries.begin(), countries.end(), [](const auto& lhs, const auto& rhs) {
        return lhs->name.value_or("") < rhs->name.value_or("");
    });
    completion(std::move(countries), std::nullopt);
}

std::shared_ptr<QVCountry> QVCountriesServiceImplementation::defaultCountry() {
    return countryWithCode(platform::Locale::currentCountryCode());
}

std::shared_ptr<QVCountry>
QVCountriesServiceImplementation::countryWithCode(const std::optional<std::string>& code) {
    if (!code || code->empty()) return nullptr;
    auto country = std::make_shared<QVCountry>();
    country->uniqueID = code;
    country->name = platform::Locale::localizedCountryName(*code);
    return country;
}

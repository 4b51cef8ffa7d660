/*
 * Combines two services for the phone number screen: one knows regions, calling codes and number
 * formats, the other turns region codes into QVCountry objects. Most calls answer directly, while
 * the country list and the code request answer through the weak output. A country is reduced to
 * its unique ID, used as the region code, before it reaches the phone numbers service.
 */
#include "Classes/Presentation/Modules/AttachPhoneNumber/Interactor/QVAttachPhoneNumberInteractor.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesService.h"
#include "Classes/BusinessLogic/Services/PhoneNumbers/QVPhoneNumbersService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Interactor/QVAttachPhoneNumberInteractorOutput.h"
#include "Platform/Foundation/StringUtils.h"

#include <algorithm>

namespace {

// A null country and a country without an ID both become an empty region string.
std::string attachPhoneRegion(const std::shared_ptr<QVCountry>& country) {
    return country && country->uniqueID ? *country->uniqueID : std::string();
}

} // namespace

// The single access point to this service, so the required-dependency check applies to every use
// of it in this class.
QVPhoneNumbersService& QVAttachPhoneNumberInteractor::phoneNumbers() {
    return QVRequired(*this, phoneNumbersService, "phoneNumbersService");
}

// Goes from the default region's ISO code to a country; the result is whatever the countries
// service finds for that code.
std::shared_ptr<QVCountry> QVAttachPhoneNumberInteractor::defaultCountryName() {
    return QVRequired(*this, countriesService, "countriesService")
        .countryWithCode(phoneNumbers().isoCountryCodeForDefaultRegion());
}

// Returns the number as text without a plus sign: 44 becomes "44".
std::string QVAttachPhoneNumberInteractor::defaultCountryCode() {
    return std::to_string(phoneNumbers().countryCodeForDefaultRegion());
}

void QVAttachPhoneNumberInteractor::didRequestCountriesList() {
    auto& countries = QVRequired(*this, countriesService, "countriesService");
    std::vector<std::shared_ptr<QVCountry>> list;
    for (const auto& region : phoneNumbers().supportedRegions()) {
        // Regions the countries service does not know are left out, so the list holds no null
        // entries and the comparator below can dereference freely.
        if (auto country = countries.countryWithCode(region)) list.push_back(std::move(country));
    }
    // Plain byte order, as the countries service sorts its own list.
    std::stable_sort(list.begin(), list.end(), [](const auto& lhs, const auto& rhs) {
        // A missing name compares as empty and sorts first. In byte order "Zimbabwe" comes before
        // "Åland", since UTF-8 letters outside ASCII start with higher bytes.
        return lhs->name.value_or("") < rhs->name.value_or("");
    });
    if (auto out = output.lock()) out->didFetchCountries(list);
}

// A null country is passed as nullopt, unlike attachPhoneRegion, which yields an empty string.
std::string
QVAttachPhoneNumberInteractor::countryCodeForCountry(const std::shared_ptr<QVCountry>& country) {
    return std::to_string(phoneNumbers().countryCodeForRegion(
        country ? country->uniqueID : std::optional<std::string>()));
}

bool QVAttachPhoneNumberInteractor::validateEnteredPhoneNumberWithCountry(
    const std::string& number, const std::shared_ptr<QVCountry>& country) {
    return phoneNumbers().localValidatePhoneNumberWithCountryCode(number,
                                                                  attachPhoneRegion(country));
}

std::string QVAttachPhoneNumberInteractor::formattedPhoneNumberFromStringWithCountry(
    const std::string& text, const std::shared_ptr<QVCountry>& country) {
    // The formatter reads calling code and national number from one string; the field shows
    // the national part alone, as the calling code stands in its title.
    const std::string prefix = "+" + countryCodeForCountry(country);
    // For calling code 44 and text "2079" the formatter gets "+442079". If it returns "+44 2079",
    // erasing the prefix leaves " 2079" and trimming gives "2079".
    std::string formatted = phoneNumbers().formattedPhoneNumberWithRegionCode(
        prefix + text, attachPhoneRegion(country));
    // Removes each occurrence, not just the leading one. The prefix holds at least the plus sign,
    // so every pass shortens the string and the loop ends.
    for (auto at = formatted.find(prefix); at != std::string::npos; at = formatted.find(prefix))
        formatted.erase(at, prefix.size());
    return platform::trimmingWhitespaceAndNewlines(formatted);
}

// Returns no result; success or failure arrives at the output through the completion.
void QVAttachPhoneNumberInteractor::didTriggerSendCodeEventForNumberWithCountry(
    const std::string& number, const std::shared_ptr<QVCountry>& country) {
    phoneNumbers().requestCodeForPhoneNumberWithCountryCodeCompletion(
        number, attachPhoneRegion(country),
        [weak = output](std::optional<std::string> e164, std::optional<QVError> error) {
            auto out = weak.lock();
            // With the output gone nobody is left to tell, so the result is dropped.
            if (!out) return;
            // The error decides the branch: when one is present, a number delivered with it is
            // ignored.
            if (error) {
                out->didFailToRequestConfirmationCodeWithError(*error);
            } else {
                out->didRequestConfirmationCodeForNumber(e164.value_or(""));
            }
        });
}

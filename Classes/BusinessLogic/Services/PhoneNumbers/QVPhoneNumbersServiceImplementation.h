/*
 * Declares the phone number service, which joins a phone number library, the member's session and
 * two server requests. Parsing goes through phoneNumberFromStringWithCountryCode, except for a
 * stored number that brings its own calling code.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/PhoneNumbers/QVPhoneNumbersService.h"
#include "Platform/Phone/PhoneNumberUtil.h"

#include <memory>

class QVSessionStorage;

// Must be owned by a shared_ptr for a confirmed number to be stored: the confirmation answer
// reaches the service through weak_from_this, which is empty otherwise.
class QVPhoneNumbersServiceImplementation final
    : public QVBaseService,
      public QVPhoneNumbersService,
      public std::enable_shared_from_this<QVPhoneNumbersServiceImplementation> {
public:
    // Needed by every method except isoCountryCodeForDefaultRegion, which asks only the locale.
    std::shared_ptr<platform::PhoneNumberUtil> phoneNumberUtil;
    // Adopts QVSessionStoragePrivate too.
    std::shared_ptr<QVSessionStorage> sessionStorage;

    std::vector<std::string> supportedRegions() const override;
    int64_t countryCodeForDefaultRegion() const override;
    int64_t countryCodeForRegion(const std::optional<std::string>& regionCode) const override;
    std::optional<std::string> isoCountryCodeForDefaultRegion() const override;
    bool localValidatePhoneNumberWithCountryCode(const std::string& number,
                                                 const std::string& regionCode) const override;
    // Works on unfinished input: the text is never parsed or validated, only stripped to its
    // digits and formatted.
    std::string formattedPhoneNumberWithRegionCode(const std::string& text,
                                                   const std::string& regionCode) const override;
    std::optional<std::string>
    formattedWithInternationalFormatPhoneNumber(const std::string& number) const override;
    void requestCodeForPhoneNumberWithCountryCodeCompletion(
        const std::string& number, const std::string& regionCode,
        QVCompletion<std::optional<std::string>> completion) override;
    void sendConfirmationCodeForPhonenNumberWithCountryCodeCompletion(
        const std::string& code, const std::string& number, const std::string& regionCode,
        QVCompletion<> completion) override;

    // The number parsed with the upper-cased region as default region, or the reason it is not.
    platform::PhoneNumberUtil::Parsed
    phoneNumberFromStringWithCountryCode(const std::string& text,
                                         const std::string& regionCode) const;

private:
    // The single way to the library, so that a missing one is dealt with in one place.
    const platform::PhoneNumberUtil& util() const;
    // Expects the E.164 form and is called only after the server has confirmed the number.
    void storeConfirmedNumber(const std::string& e164);
};

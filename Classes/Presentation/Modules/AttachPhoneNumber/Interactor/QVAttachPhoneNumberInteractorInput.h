/*
 * Declares what the phone number screen can ask of its interactor. Lookups, validation and
 * formatting return at once; the country list and the code request report through
 * QVAttachPhoneNumberInteractorOutput.
 */
#pragma once

#include <memory>
#include <string>

class QVCountry;

class QVAttachPhoneNumberInteractorInput {
public:
    virtual ~QVAttachPhoneNumberInteractorInput() = default;

    virtual std::shared_ptr<QVCountry> defaultCountryName() = 0;
    virtual std::string defaultCountryCode() = 0;
    // Hands the list to the output before it returns.
    virtual void didRequestCountriesList() = 0;
    // The implementation returns digits without a plus sign, so a caller that displays or joins
    // the code adds its own.
    virtual std::string countryCodeForCountry(const std::shared_ptr<QVCountry>& country) = 0;
    virtual bool
    validateEnteredPhoneNumberWithCountry(const std::string& number,
                                          const std::shared_ptr<QVCountry>& country) = 0;
    virtual std::string
    formattedPhoneNumberFromStringWithCountry(const std::string& text,
                                              const std::shared_ptr<QVCountry>& country) = 0;
    // Ends in either the success or the failure callback, provided the output still exists.
    virtual void
    didTriggerSendCodeEventForNumberWithCountry(const std::string& number,
                                                const std::shared_ptr<QVCountry>& country) = 0;
};

/*
 * Declares the interactor behind the phone number screen. Its dependencies are public members that
 * QVAttachPhoneNumberAssembly sets, and all three must be in place before use: the services for
 * lookups, the output for results that are not returned directly.
 */
#pragma once

#include "Classes/Presentation/Modules/AttachPhoneNumber/Interactor/QVAttachPhoneNumberInteractorInput.h"

#include <memory>

class QVAttachPhoneNumberInteractorOutput;
class QVCountriesService;
class QVPhoneNumbersService;

// Countries the phone-number library can handle, the typed number read, formatted and checked
// for the chosen country, and the request for a confirmation code. Main thread only.
class QVAttachPhoneNumberInteractor final : public QVAttachPhoneNumberInteractorInput {
public:
    // Weak because the presenter set here is itself given this interactor; a strong link could
    // keep both alive. Once it expires, results are discarded silently.
    std::weak_ptr<QVAttachPhoneNumberInteractorOutput> output;
    std::shared_ptr<QVCountriesService> countriesService;
    // Read it through phoneNumbers(), which applies the required-dependency check.
    std::shared_ptr<QVPhoneNumbersService> phoneNumbersService;

    std::shared_ptr<QVCountry> defaultCountryName() override;
    std::string defaultCountryCode() override;
    void didRequestCountriesList() override;
    std::string countryCodeForCountry(const std::shared_ptr<QVCountry>& country) override;
    bool validateEnteredPhoneNumberWithCountry(const std::string& number,
                                               const std::shared_ptr<QVCountry>& country) override;
    std::string
    formattedPhoneNumberFromStringWithCountry(const std::string& text,
                                              const std::shared_ptr<QVCountry>& country) override;
    void
    didTriggerSendCodeEventForNumberWithCountry(const std::string& number,
                                                const std::shared_ptr<QVCountry>& country) override;

private:
    QVPhoneNumbersService& phoneNumbers();
};

#pragma once

#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Interactor/QVConfirmPhoneNumberInteractorInput.h"

#include <memory>

class QVConfirmPhoneNumberInteractorOutput;
class QVPhoneNumbersService;

// Confirms the number with the typed code, or has a new code sent to it. Main thread only.
class QVConfirmPhoneNumberInteractor final : public QVConfirmPhoneNumberInteractorInput {
public:
    std::weak_ptr<QVConfirmPhoneNumberInteractorOutput> output;
    std::shared_ptr<QVPhoneNumbersService> phoneNumbersService;

    void confirmPhoneNumberWithCountryCodeConfirmationCode(const std::string& phoneNumber,
                                                           const std::string& countryCode,
                                                           const std::string& code) override;
    void resendConfirmationCodeToPhoneNumberCountryCode(const std::string& phoneNumber,
                                                        const std::string& countryCode) override;
};

/*
 * Interface through which the presenter has a typed code checked or a new one sent; both calls
 * return nothing, and the outcome comes back through QVConfirmPhoneNumberInteractorOutput.
 */
#pragma once

#include <string>

class QVConfirmPhoneNumberInteractorInput {
public:
    virtual ~QVConfirmPhoneNumberInteractorInput() = default;

    virtual void confirmPhoneNumberWithCountryCodeConfirmationCode(const std::string& phoneNumber,
                                                                   const std::string& countryCode,
                                                                   const std::string& code) = 0;
    virtual void resendConfirmationCodeToPhoneNumberCountryCode(const std::string& phoneNumber,
                                                                const std::string& countryCode) = 0;
};

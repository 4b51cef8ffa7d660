/*
 * Passes the confirm and resend requests to the phone numbers service and turns each completion
 * into one call on the output, a success or a failure. The service is reached through QVRequired
 * on each request, and a result is dropped when the output has gone by the time it arrives.
 */
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Interactor/QVConfirmPhoneNumberInteractor.h"

#include "Classes/BusinessLogic/Services/PhoneNumbers/QVPhoneNumbersService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Interactor/QVConfirmPhoneNumberInteractorOutput.h"

void QVConfirmPhoneNumberInteractor::confirmPhoneNumberWithCountryCodeConfirmationCode(
    const std::string& phoneNumber, const std::string& countryCode, const std::string& code) {
    // This call submits the typed code, whatever its name suggests. The code goes first, then the
    // number, then the country; all three are strings, so a swapped order would still compile.
    QVRequired(*this, phoneNumbersService, "phoneNumbersService")
        .sendConfirmationCodeForPhonenNumberWithCountryCodeCompletion(
            code, phoneNumber, countryCode, [weak = output](std::optional<QVError> error) {
                // The lambda has its own weak copy of the output, so a pending request neither
                // keeps the output alive nor needs this interactor to still exist.
                auto out = weak.lock();
                if (!out) return;
                if (error) {
                    out->didFailToConfirmPhoneNumberWithError(*error);
                } else {
                    out->didConfirmPhoneNumber();
                }
            });
}

void QVConfirmPhoneNumberInteractor::resendConfirmationCodeToPhoneNumberCountryCode(
    const std::string& phoneNumber, const std::string& countryCode) {
    QVRequired(*this, phoneNumbersService, "phoneNumbersService")
        .requestCodeForPhoneNumberWithCountryCodeCompletion(
            phoneNumber, countryCode,
            [weak = output](std::optional<std::string>, std::optional<QVError> error) {
                // The optional string in the answer is ignored; the error alone decides the
                // outcome.
                auto out = weak.lock();
                if (!out) return;
                if (error) {
                    out->didFailToResendConfirmationCodeWithError(*error);
                } else {
                    out->didResendConfirmationCode();
                }
            });
}

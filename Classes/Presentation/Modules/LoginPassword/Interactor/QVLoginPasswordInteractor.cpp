/*
 * Does the password page's three jobs, checking the text, logging in and asking for a reset, and
 * reports each to the output as a success or a failure. The check reports before the call returns;
 * the two service requests report from their completions. A result is dropped when the output has
 * gone by then.
 */
#include "Classes/Presentation/Modules/LoginPassword/Interactor/QVLoginPasswordInteractor.h"

#include "Classes/BusinessLogic/Requests/Validators/QVVersionChecker.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/Validators/QVTextValidating.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/LoginPassword/Interactor/QVLoginPasswordInteractorOutput.h"

namespace {

// An update that is available but not required does not stop the member.
bool loginPasswordFailed(const std::optional<QVError>& error) {
    // No error at all and the update-available code both count as success. A true result means the
    // optional holds a value, so callers may dereference it.
    return error && error->code != kQVVersionUpdateAvailableError;
}

} // namespace

void QVLoginPasswordInteractor::validatePassword(const std::string& password) {
    auto error = QVRequired(*this, passwordValidator, "passwordValidator").validateText(password);
    auto out = output.lock();
    if (!out) return;
    if (error) {
        out->passwordValidatedWithError(*error);
    } else {
        out->passwordValidatedSuccessfully();
    }
}

void QVLoginPasswordInteractor::loginWithEmailAndPassword(const std::string& email,
                                                          const std::string& password) {
    // The completion captures the weak output instead of this, so it does not depend on the
    // interactor still being there. The password is copied in to be handed back with a failure.
    QVRequired(*this, loginService, "loginService")
        .loginWithEmailAndPasswordCompletion(
            email, password, [weak = output, password](std::optional<QVError> error) {
                auto out = weak.lock();
                if (!out) return;
                if (loginPasswordFailed(error)) {
                    out->loginWithPasswordFailedWithError(password, *error);
                } else {
                    out->userLoggedInSuccessfully();
                }
            });
}

void QVLoginPasswordInteractor::resetPasswordForEmail(const std::string& email) {
    QVRequired(*this, loginService, "loginService")
        .resetPasswordForEmailCompletion(email, [weak = output](std::optional<QVError> error) {
            auto out = weak.lock();
            if (!out) return;
            // The reset follows the login's rule: an optional update still counts as success.
            if (loginPasswordFailed(error)) {
                out->passwordResetWithError(*error);
            } else {
                out->passwordResetSuccessfully();
            }
        });
}

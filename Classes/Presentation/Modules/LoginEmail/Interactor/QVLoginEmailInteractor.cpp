/*
 * Runs the two checks on an e-mail address, a local one of its form and a request to the login
 * service, and reports each result to the output.
 */
#include "Classes/Presentation/Modules/LoginEmail/Interactor/QVLoginEmailInteractor.h"

#include "Classes/BusinessLogic/Models/Wizard/QVEmailData.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionChecker.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/Validators/QVEmailValidator.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/LoginEmail/Interactor/QVLoginEmailInteractorOutput.h"

void QVLoginEmailInteractor::validateEmail(const std::string& email) {
    // QVRequired names the field, so a missing validator can be told apart from other unset
    // collaborators.
    auto error = QVRequired(*this, emailValidator, "emailValidator").validateText(email);
    auto out = output.lock();
    if (!out) return;
    if (error) {
        out->emailValidationFailedWithError(email, *error);
    } else {
        out->emailValidatedSuccessfully(email);
    }
}

void QVLoginEmailInteractor::checkWhetherTheEmailExistInDatabase(const std::string& email) {
    QVRequired(*this, loginService, "loginService")
        .validateEmailWithCompletionBlock(
            email, [weak = output, email](std::shared_ptr<QVEmailData> emailData,
                                          std::optional<QVError> error) {
                // The block holds a copy of the weak output and not this object, so a reply that
                // arrives after the page is gone is dropped.
                auto out = weak.lock();
                if (!out) return;
                // An available update is no obstacle to signing in, so that error counts as
                // success; other errors go to the failure call.
                if (error && error->code != kQVVersionUpdateAvailableError) {
                    out->emailDoesNotExistInDatabaseError(email, *error);
                } else {
                    out->emailExistInDatabaseWithData(emailData);
                }
            });
}

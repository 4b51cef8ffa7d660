/*
 * Turns field text into validated or failed callbacks and sends the collected data to the sign-up
 * service. The field checks answer before they return, while the registration answers through a
 * completion. The output is held weakly, so each method locks it first and drops the answer when
 * it is gone.
 */
#include "Classes/Presentation/Modules/SignUp/Interactor/QVSignUpInteractor.h"

#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupService.h"
#include "Classes/BusinessLogic/Services/Validators/QVTextValidating.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/SignUp/Interactor/QVSignUpInteractorOutput.h"

// Emptiness is the whole test: "" fails, while "A" or a single space passes.
void QVSignUpInteractor::validateFirstName(const std::string& text) {
    auto out = output.lock();
    if (!out) return;
    text.empty() ? out->firstNameValidationFailed(text) : out->firstNameValidated(text);
}

void QVSignUpInteractor::validateLastName(const std::string& text) {
    auto out = output.lock();
    if (!out) return;
    text.empty() ? out->lastNameValidationFailed(text) : out->lastNameValidated(text);
}

void QVSignUpInteractor::validatePasswordLength(const std::string& text) {
    auto out = output.lock();
    if (!out) return;
    text.empty() ? out->passwordLengthValidationFailed(text) : out->passwordLengthValidated(text);
}

void QVSignUpInteractor::validatePassword(const std::string& text) {
    // validateText returns something that tests true when it objects to the text, hence the
    // negation.
    bool valid = !QVRequired(*this, passwordValidator, "passwordValidator").validateText(text);
    auto out = output.lock();
    if (!out) return;
    valid ? out->passwordValidated(text) : out->passwordValidationFailed(text);
}

void QVSignUpInteractor::registerUserWithSignupData(
    const std::shared_ptr<QVSignupData>& signupData) {
    QVRequired(*this, signupService, "signupService")
        .signupUserWithSignupDataCompletion(
            signupData, [weak = output](std::shared_ptr<QVWizardWorkflow> workflow,
                                        std::optional<QVError> error) {
                // The completion holds the output weakly and does not capture the interactor, so a
                // reply that comes after the screen has gone is ignored.
                auto out = weak.lock();
                if (!out) return;
                if (error) {
                    out->signupFailedWithError(*error);
                } else {
                    // A reply without a workflow still counts as success and passes on an empty
                    // next step.
                    out->signupSucceedWithNextStepID(workflow ? workflow->nextStep : std::nullopt);
                }
            });
}

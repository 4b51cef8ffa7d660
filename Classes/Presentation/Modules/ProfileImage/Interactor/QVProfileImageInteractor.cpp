/*
 * Carries the picture step between the presenter and the signup service. Validation answers at
 * once on the caller's stack, while an update answers when the service calls back. Both report
 * through the weak output, so a presenter that is gone simply gets no answer.
 */
#include "Classes/Presentation/Modules/ProfileImage/Interactor/QVProfileImageInteractor.h"

#include "Classes/BusinessLogic/Models/Wizard/QVBiography.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ProfileImage/Interactor/QVProfileImageInteractorOutput.h"

// Skipping is declared by the input interface and implemented by the base interactor; this
// override joins the two by forwarding.
std::optional<std::string> QVProfileImageInteractor::skipStep(const std::string& step) {
    return QVSignupBaseInteractor::skipStep(step);
}

void QVProfileImageInteractor::updateBiography(const std::shared_ptr<QVBiography>& biography) {
    // The callback captures the weak output rather than this, so a pending request keeps neither
    // the interactor nor the presenter alive.
    QVRequired(*this, signupService, "signupService")
        .updateBiographyCompletion(biography, [weak = output](
                                                  std::shared_ptr<QVWizardWorkflow> workflow,
                                                  std::optional<QVError> error) {
            auto out = weak.lock();
            if (!out) return;
            // An error wins over any workflow that comes with it. With no error, a null workflow
            // counts as success without a next step.
            if (error)
                out->didFailToUpdateBiographyWithError(*error);
            else
                out->didUpdateBiographyWithNextStepID(workflow ? workflow->nextStep : std::nullopt);
        });
}

void QVProfileImageInteractor::validateBiography(const std::shared_ptr<QVBiography>& biography) {
    auto out = output.lock();
    if (!out) return;
    // Requires a biography object, an image and a non-empty text. A photo with the text "a"
    // passes; the same photo with "" fails, and so does any text without a photo.
    const bool valid =
        biography && biography->image && biography->biography && !biography->biography->empty();
    if (valid)
        out->didValidateBiography();
    else
        out->didFailBiographyValidation();
}

/*
 * Sends the chosen level to the signup service and turns the service's one completion into either
 * a success or a failure call on the output.
 */
#include "Classes/Presentation/Modules/InvestorLevel/Interactor/QVInvestorLevelInteractor.h"

#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/InvestorLevel/Interactor/QVInvestorLevelInteractorOutput.h"

void QVInvestorLevelInteractor::setInvestorLevel(const std::shared_ptr<QVInvestorLevel>& level) {
    // The completion captures a weak output and the level, but not this, so it may run after the
    // interactor is gone. The captured level lets each answer name the choice it belongs to.
    QVRequired(*this, signupService, "signupService")
        .updateInvestorLevelCompletion(
            level, [weak = output, level](std::shared_ptr<QVWizardWorkflow> workflow,
                                          std::optional<QVError> error) {
                auto out = weak.lock();
                // With the presenter gone, the result is dropped; the request itself is not
                // cancelled.
                if (!out) return;
                // An error decides the outcome, even if a workflow came with it.
                if (error) {
                    out->didFailToSetInvestorLevel(level, *error);
                } else {
                    // A missing workflow still counts as success, only without a next step.
                    out->didSetInvestorLevel(level, workflow ? workflow->nextStep : std::nullopt);
                }
            });
}

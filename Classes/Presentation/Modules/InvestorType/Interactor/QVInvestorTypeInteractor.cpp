/*
 * Turns the presenter's two requests, loading the types and saving a pick, into service calls and
 * reports each answer through the output as either a success or a failure. A missing service is
 * handled by QVRequired at the moment of the call.
 */
#include "Classes/Presentation/Modules/InvestorType/Interactor/QVInvestorTypeInteractor.h"

#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Services/InvestorTypes/QVInvestorTypesService.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/InvestorType/Interactor/QVInvestorTypeInteractorOutput.h"

// The presenter reaches this through the input interface; the answer is the one the shared sign-up
// base class gives.
std::optional<std::string> QVInvestorTypeInteractor::skipStep(const std::string& step) {
    return QVSignupBaseInteractor::skipStep(step);
}

void QVInvestorTypeInteractor::loadInvestorTypes() {
    QVRequired(*this, investorTypesService, "investorTypesService")
        .investorTypesCompletion([weak = output](QVInvestorTypesService::InvestorTypes types,
                                                 std::optional<QVError> error) {
            // The callback holds the output weakly, so an answer that comes after the presenter is
            // gone is dropped.
            auto out = weak.lock();
            if (!out) return;
            error ? out->didFailLoadInvestorTypesWithError(*error)
                  : out->didLoadInvsetorTypes(types);
        });
}

void QVInvestorTypeInteractor::chooseInvestorType(
    const std::shared_ptr<QVInvestorType>& investorType) {
    QVRequired(*this, signupService, "signupService")
        .updateInvestorTypeCompletion(
            investorType, [weak = output, investorType](std::shared_ptr<QVWizardWorkflow> workflow,
                                                        std::optional<QVError> error) {
                auto out = weak.lock();
                if (!out) return;
                // An error wins over the workflow, and the type travels with it so that a retry
                // can send the same one.
                error ? out->didFailUpdateInvestorTypeWithError(investorType, *error)
                      : out->didUpdateInvestorTypeInWorkflow(investorType, workflow);
            });
}

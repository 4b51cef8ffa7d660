/*
 * Submits the wizard's investor type as step 0500 of the paths, after the level in step 0300. The
 * answer is split into the workflow model, declared with QVMissingModel::None, and "signupSteps",
 * which stays raw JSON for the caller to interpret.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVWizardInvestorTypeRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVWizardInvestorTypeRequest final : public QVRequestRow<QVWizardInvestorTypeRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0500_INVESTORTYPE/"};
    using Parameters = QVWizardInvestorTypeRequestParameters;
    using Answer =
        QVAnswers<QVModelAnswer<QVWizardWorkflow, "wizardWorkFlow", QVMissingModel::None>,
                  QVValueAnswer<nlohmann::json, "signupSteps">>;
};

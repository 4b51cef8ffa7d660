/*
 * Submits the wizard's investor level and reads what the next step depends on: the workflow model,
 * declared with QVMissingModel::None, and "signupSteps" as raw JSON. No "wizardData" is read here,
 * so a caller that needs it must extend the answer.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVInvestorLevelRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVInvestorLevelRequest final : public QVRequestRow<QVInvestorLevelRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0300_SENIORITY/"};
    using Parameters = QVInvestorLevelRequestParameters;
    using Answer =
        QVAnswers<QVModelAnswer<QVWizardWorkflow, "wizardWorkFlow", QVMissingModel::None>,
                  QVValueAnswer<nlohmann::json, "signupSteps">>;
};

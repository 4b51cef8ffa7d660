/*
 * Submits the wizard's name step and reads three parts of the answer. The workflow becomes a
 * model, declared with QVMissingModel::None, while "signupSteps" and "wizardData" both stay raw
 * JSON; the business and picture steps decode "wizardData" into models of their own instead.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVSignupRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSignupRequest final : public QVRequestRow<QVSignupRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP0200_NAME/"};
    using Parameters = QVSignupRequestParameters;
    using Answer =
        QVAnswers<QVModelAnswer<QVWizardWorkflow, "wizardWorkFlow", QVMissingModel::None>,
                  QVValueAnswer<nlohmann::json, "signupSteps">,
                  QVValueAnswer<nlohmann::json, "wizardData">>;
};

/*
 * Submits the wizard's education details to a step numbered 0400, like the path of
 * QVBusinessInfoRequest. The answer holds the workflow model, declared with QVMissingModel::None,
 * and the raw "signupSteps" JSON, but not the "wizardData" that the business request reads.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVStudentInfoRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVStudentInfoRequest final : public QVRequestRow<QVStudentInfoRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0400_EDUCATION/"};
    using Parameters = QVStudentInfoRequestParameters;
    using Answer =
        QVAnswers<QVModelAnswer<QVWizardWorkflow, "wizardWorkFlow", QVMissingModel::None>,
                  QVValueAnswer<nlohmann::json, "signupSteps">>;
};

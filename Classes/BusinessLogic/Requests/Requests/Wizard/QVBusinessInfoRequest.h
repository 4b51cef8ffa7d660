/*
 * Submits the wizard's business details and reads three parts of one answer: the workflow model,
 * the raw "signupSteps" JSON and a typed model from "wizardData". Both models name
 * QVMissingModel::None as their policy for a missing block. QVStudentInfoRequest posts to another
 * path with the same step number, 0400.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Wizard/QVWizardAboutBusinessResponseData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVBusinessInfoRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVBusinessInfoRequest final : public QVRequestRow<QVBusinessInfoRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0400_TITLE/"};
    using Parameters = QVBusinessInfoRequestParameters;
    using Answer = QVAnswers<
        QVModelAnswer<QVWizardWorkflow, "wizardWorkFlow", QVMissingModel::None>,
        QVValueAnswer<nlohmann::json, "signupSteps">,
        QVModelAnswer<QVWizardAboutBusinessResponseData, "wizardData", QVMissingModel::None>>;
};

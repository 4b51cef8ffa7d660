/*
 * Submits the wizard's tags and reads the workflow model, declared with QVMissingModel::None, and
 * the raw "signupSteps" JSON. It has a path and parameter type of its own, apart from
 * QVUpdateProfileTagsRequest, which reads a status only.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVWizardTagsRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVWizardTagsRequest final : public QVRequestRow<QVWizardTagsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0600_TAGS/"};
    using Parameters = QVWizardTagsRequestParameters;
    using Answer =
        QVAnswers<QVModelAnswer<QVWizardWorkflow, "wizardWorkFlow", QVMissingModel::None>,
                  QVValueAnswer<nlohmann::json, "signupSteps">>;
};

/*
 * Submits the wizard's picture step and reads three parts of the answer: the workflow model, the
 * raw "signupSteps" JSON and a biography model from "wizardData". Both models are declared with
 * QVMissingModel::None.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Wizard/QVWizardBiographyResponseData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVWizardProfileImageRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVWizardProfileImageRequest final : public QVRequestRow<QVWizardProfileImageRequest> {
public:
    /* The only wizard request here with a multipart body; the other steps name no body kind and
       take the endpoint's default. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0700_PICTURE/",
                                                 QVRequestEndpoint::Body::Multipart};
    using Parameters = QVWizardProfileImageRequestParameters;
    using Answer =
        QVAnswers<QVModelAnswer<QVWizardWorkflow, "wizardWorkFlow", QVMissingModel::None>,
                  QVValueAnswer<nlohmann::json, "signupSteps">,
                  QVModelAnswer<QVWizardBiographyResponseData, "wizardData", QVMissingModel::None>>;
};

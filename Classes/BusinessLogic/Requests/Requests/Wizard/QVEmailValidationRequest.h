/*
 * Submits the wizard's email step. Unlike the other wizard requests it reads a status first and
 * neither "wizardWorkFlow" nor "signupSteps"; the second part of its answer is a QVEmailData model
 * from "wizardData", declared with QVMissingModel::None.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Wizard/QVEmailData.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVEmailValidationRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVEmailValidationRequest final : public QVRequestRow<QVEmailValidationRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP0100_EMAIL/"};
    using Parameters = QVEmailValidationRequestParameters;
    using Answer =
        QVAnswers<QVStatusAnswer, QVModelAnswer<QVEmailData, "wizardData", QVMissingModel::None>>;
};

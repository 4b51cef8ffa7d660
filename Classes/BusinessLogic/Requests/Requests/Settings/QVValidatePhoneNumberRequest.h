/*
 * Posts the phone validation parameters and reads a bare status, so the reply carries no model;
 * confirming a number goes through QVConfirmPhoneNumberRequest and its own path.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Settings/QVValidatePhoneNumberRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVValidatePhoneNumberRequest final : public QVRequestRow<QVValidatePhoneNumberRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "settings/phone/validate/"};
    using Parameters = QVValidatePhoneNumberRequestParameters;
    using Answer = QVStatusAnswer;
};

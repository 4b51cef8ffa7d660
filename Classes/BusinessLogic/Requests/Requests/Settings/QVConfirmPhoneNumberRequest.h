/*
 * Posts the phone confirmation parameters and reads a bare status; QVValidatePhoneNumberRequest
 * uses a separate path and parameter type, so the two requests are not interchangeable.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Settings/QVConfirmPhoneNumberRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVConfirmPhoneNumberRequest final : public QVRequestRow<QVConfirmPhoneNumberRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "settings/phone/confirm/"};
    using Parameters = QVConfirmPhoneNumberRequestParameters;
    using Answer = QVStatusAnswer;
};

/*
 * Posts the old and the new password together; the reply is a status, whose message
 * QVAccountServiceImplementation passes on to its caller.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Settings/QVChangePasswordRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVChangePasswordRequest final : public QVRequestRow<QVChangePasswordRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "settings/password/"};
    using Parameters = QVChangePasswordRequestParameters;
    using Answer = QVStatusAnswer;
};

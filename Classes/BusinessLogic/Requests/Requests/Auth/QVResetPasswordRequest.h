/*
 * Posts the reset parameters to auth/password/reset/ and reads the answer for its status alone, so
 * the caller gets success or a failure text and no model.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Auth/QVResetPasswordRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVResetPasswordRequest final : public QVRequestRow<QVResetPasswordRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "auth/password/reset/"};
    using Parameters = QVResetPasswordRequestParameters;
    using Answer = QVStatusAnswer;
};

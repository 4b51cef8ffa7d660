/*
 * Posts the Google login parameters to auth/google/ and takes two results from the one answer: raw
 * JSON, left for the caller to interpret, and the boolean under "new_user".
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Auth/QVGoogleLoginRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVGoogleLoginRequest final : public QVRequestRow<QVGoogleLoginRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "auth/google/"};
    using Parameters = QVGoogleLoginRequestParameters;
    using Answer = QVAnswers<QVValueAnswer<nlohmann::json, "">, QVValueAnswer<bool, "new_user">>;
};

/*
 * Posts the login parameters to auth/ and hands the answer back as raw JSON rather than a mapped
 * model, so the caller reads its fields.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Auth/QVLoginRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVLoginRequest final : public QVRequestRow<QVLoginRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "auth/"};
    using Parameters = QVLoginRequestParameters;
    using Answer = QVValueAnswer<nlohmann::json, "">;
};

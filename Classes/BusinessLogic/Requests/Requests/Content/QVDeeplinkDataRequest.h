/*
 * Posts deep link parameters to data/deeplink/ and returns what is under "obj" as raw JSON,
 * leaving the choice of a model to the caller.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Content/QVDeeplinkDataRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVDeeplinkDataRequest final : public QVRequestRow<QVDeeplinkDataRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "data/deeplink/"};
    using Parameters = QVDeeplinkDataRequestParameters;
    using Answer = QVValueAnswer<nlohmann::json, "obj">;
};

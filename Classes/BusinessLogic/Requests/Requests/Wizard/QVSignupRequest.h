#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVSignupRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSignupRequest final : public QVRequestRow<QVSignupRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP0200_NAME/"};
    using Parameters = QVSignupRequestParameters;
};

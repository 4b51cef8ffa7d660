#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVBusinessInfoRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVBusinessInfoRequest final : public QVRequestRow<QVBusinessInfoRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0400_TITLE/"};
    using Parameters = QVBusinessInfoRequestParameters;
};

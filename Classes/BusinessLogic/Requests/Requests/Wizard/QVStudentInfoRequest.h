#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVStudentInfoRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVStudentInfoRequest final : public QVRequestRow<QVStudentInfoRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0400_EDUCATION/"};
    using Parameters = QVStudentInfoRequestParameters;
};

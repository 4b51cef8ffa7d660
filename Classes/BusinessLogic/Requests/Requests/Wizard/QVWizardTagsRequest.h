#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVWizardTagsRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVWizardTagsRequest final : public QVRequestRow<QVWizardTagsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0600_TAGS/"};
    using Parameters = QVWizardTagsRequestParameters;
};

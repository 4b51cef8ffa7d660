#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVWizardProfileImageRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVWizardProfileImageRequest final : public QVRequestRow<QVWizardProfileImageRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0700_PICTURE/",
                                                 QVRequestEndpoint::Body::Multipart};
    using Parameters = QVWizardProfileImageRequestParameters;
};

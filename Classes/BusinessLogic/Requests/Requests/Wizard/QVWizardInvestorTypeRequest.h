#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVWizardInvestorTypeRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVWizardInvestorTypeRequest final : public QVRequestRow<QVWizardInvestorTypeRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "wizard/QVSUW_STEP_0500_INVESTORTYPE/"};
    using Parameters = QVWizardInvestorTypeRequestParameters;
};

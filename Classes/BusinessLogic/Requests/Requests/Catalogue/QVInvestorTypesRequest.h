#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVInvestorTypesRequest final : public QVRequestRow<QVInvestorTypesRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET,
                                                 "catalogue/investor-types/"};
};

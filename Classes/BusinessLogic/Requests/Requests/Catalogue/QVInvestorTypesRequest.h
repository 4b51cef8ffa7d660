/*
 * Gets the investor types, mapped from the list under "investor_types"; there are no parameters
 * and no path slots, so a caller has nothing to fill in.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelsAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVInvestorTypesRequest final : public QVRequestRow<QVInvestorTypesRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET,
                                                 "catalogue/investor-types/"};
    using Answer = QVModelsAnswer<QVInvestorType, "investor_types">;
};

/*
 * Pairs the request base with a recursive numbering helper that changes the nodes in place.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/InvestorTypes/QVInvestorTypesService.h"

class QVInvestorTypesServiceImplementation final : public QVBaseService,
                                                   public QVInvestorTypesService {
public:
    void investorTypesCompletion(QVCompletion<InvestorTypes> completion) override;

    /* Being static, it can be called from the reply without capturing the service. */
    static void setLevelForInvestorTypeWithPreviousLevel(QVInvestorType& type,
                                                         int64_t previousLevel);
};

#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <vector>

class QVInvestorType;

// The tree of investor types for the chooser, every node numbered with its depth (1 at the top).
class QVInvestorTypesService {
public:
    using InvestorTypes = std::vector<std::shared_ptr<QVInvestorType>>;

    virtual ~QVInvestorTypesService() = default;

    // The top-level types in the server's order, each with its subtree.
    virtual void investorTypesCompletion(QVCompletion<InvestorTypes> completion) = 0;
};

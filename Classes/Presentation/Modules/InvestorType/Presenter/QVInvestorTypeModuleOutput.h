#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVInvestorType;
class QVInvestorTypeModuleInput;

// Hears the leaf a member picks in the chooser; the chooser closes itself.
class QVInvestorTypeModuleOutput : public platform::ModuleInput {
public:
    virtual void moduleInvestorTypeDidSelectInvestorLevel(
        QVInvestorTypeModuleInput& module, const std::shared_ptr<QVInvestorType>& investorType) = 0;
};

#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVInvestorLevel;
class QVInvestorLevelModuleInput;

// The profile editor's side of the chooser: hears the chosen level once the chooser closes.
class QVInvestorLevelModuleOutput : public platform::ModuleInput {
public:
    virtual void moduleInvestorLevel(QVInvestorLevelModuleInput& module,
                                     const std::shared_ptr<QVInvestorLevel>& level) = 0;
};

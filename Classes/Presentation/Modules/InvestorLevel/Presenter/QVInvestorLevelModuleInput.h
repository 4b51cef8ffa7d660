#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <vector>

class QVInvestorLevel;

// The levels offered: the fixed four, or a list of the caller's.
class QVInvestorLevelModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
    virtual void
    configureModuleWithInvestorLevels(std::vector<std::shared_ptr<QVInvestorLevel>> levels) = 0;
};

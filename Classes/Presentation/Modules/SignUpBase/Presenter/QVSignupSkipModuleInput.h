#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <string>

// How an opened wizard page learns the step it stands for.
class QVSignupSkipModuleInput : public platform::ModuleInput {
public:
    virtual void updateStep(const std::string& step) = 0;
};

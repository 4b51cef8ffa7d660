#pragma once

#include "Platform/Navigation/ModuleInput.h"

// The password change takes nothing from its opener.
class QVChangePasswordModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

#pragma once

#include "Platform/Navigation/ModuleInput.h"

// The debug options need no configuration.
class QVDebugOptionsModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

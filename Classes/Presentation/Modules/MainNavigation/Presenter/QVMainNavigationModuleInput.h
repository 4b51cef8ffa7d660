#pragma once

#include "Platform/Navigation/ModuleInput.h"

// How the root navigation starts observing the application-wide request events.
class QVMainNavigationModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

#pragma once

#include "Platform/Navigation/ModuleInput.h"

// How the account tab is configured by the tab bar.
class QVAccountModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

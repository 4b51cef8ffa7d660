/*
 * Lets the module be configured from outside; the presenter's version does nothing.
 */
#pragma once

#include "Platform/Navigation/ModuleInput.h"

class QVPreferencesModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

/*
 * Adds one configuration call without parameters to the platform's module input.
 */
#pragma once

#include "Platform/Navigation/ModuleInput.h"

class QVSearchMainModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

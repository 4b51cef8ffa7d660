#pragma once

#include "Platform/Navigation/ModuleInput.h"

// The e-mail login page, opened from landing.
class QVLoginEmailModuleInput : public platform::ModuleInput {
public:
    // Starts the page with a fresh state.
    virtual void configureModule() = 0;
};

#pragma once

#include "Platform/Navigation/ModuleInput.h"

// How landing opens the tab bar after sign-in.
class QVTabBarModuleInput : public platform::ModuleInput {
public:
    // Configures the tab screens, registers the deep-link routes and listens for chat messages.
    virtual void configureModule() = 0;
};

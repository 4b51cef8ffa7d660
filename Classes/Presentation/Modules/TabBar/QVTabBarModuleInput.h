#pragma once

#include "Platform/Navigation/ModuleInput.h"

// How the tab bar shell is started once a member is signed in.
class QVTabBarModuleInput : public platform::ModuleInput {
public:
    // Configures the tabs, registers the deep-link routes and starts listening for chat messages.
    virtual void configureModule() = 0;
};

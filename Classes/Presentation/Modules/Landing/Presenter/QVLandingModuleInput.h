#pragma once

#include "Platform/Navigation/ModuleInput.h"

// Landing as the end of every sign-in road and the return point of every sign-out.
class QVLandingModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
    // Brings back the welcome state, animated.
    virtual void resetToInitialState() = 0;
    // Opens the tab bar shell without animation.
    virtual void authorizationCompletedSuccessfully() = 0;
};

#pragma once

#include "Platform/Navigation/ModuleInput.h"

// How the root navigation brings landing back.
class QVLandingModuleInput : public platform::ModuleInput {
public:
    // The welcome state with the e-mail and Google buttons, animated.
    virtual void resetToInitialState() = 0;
};

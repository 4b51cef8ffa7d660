#pragma once

#include "Platform/Navigation/ModuleInput.h"

// The home feed as the tab bar configures it; the feed starts loading by itself once its view is
// ready.
class QVFeedMainModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

#pragma once

#include "Platform/Navigation/ModuleInput.h"

// How the bookmarks tab is configured by the tab bar.
class QVBookmarksMainModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

#pragma once

#include "Platform/Navigation/ModuleInput.h"

// How the notifications tab is configured by the tab bar: it fetches its unread count.
class QVNotificationsModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

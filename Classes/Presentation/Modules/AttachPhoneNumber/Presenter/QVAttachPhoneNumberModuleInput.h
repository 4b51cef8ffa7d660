#pragma once

#include "Platform/Navigation/ModuleInput.h"

// How the recovery phone number screen is opened.
class QVAttachPhoneNumberModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

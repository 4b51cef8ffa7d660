#pragma once

#include "Platform/Navigation/ModuleInput.h"

// The photo picker needs nothing from its opener but an output.
class QVImagePickerModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};

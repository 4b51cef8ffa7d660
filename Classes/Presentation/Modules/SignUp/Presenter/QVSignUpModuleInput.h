#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <string>

// The wizard's first page, for an address the server does not know.
class QVSignUpModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithEmail(const std::string& email) = 0;
};

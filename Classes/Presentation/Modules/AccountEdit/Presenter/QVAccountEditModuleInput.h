#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVUser;

// How the profile editor is opened: on the member, editing a copy.
class QVAccountEditModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithUser(const std::shared_ptr<QVUser>& user) = 0;
};

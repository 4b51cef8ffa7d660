#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <cstdint>
#include <memory>

class QVUser;

// Where the interests screen was opened from.
enum QVManageInterestsType : int32_t {
    QVManageInterestsTypeWizard = 0,
    QVManageInterestsTypeAccount = 1,
};

class QVManageInterestsModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithUserType(const std::shared_ptr<QVUser>& user, int32_t type) = 0;
};

#pragma once

#include "Classes/Presentation/Modules/SignUpBase/Presenter/QVSignupSkipModuleInput.h"

#include <cstdint>
#include <memory>

class QVUser;

// Where the interests screen was opened from.
enum QVManageInterestsType : int32_t {
    QVManageInterestsTypeWizard = 0,
    QVManageInterestsTypeAccount = 1,
};

// The wizard's step opens the screen with only its step identifier (type 0, the session's member);
// the account's ways configure the member and type 1.
class QVManageInterestsModuleInput : public QVSignupSkipModuleInput {
public:
    virtual void configureModuleWithType(int32_t type) = 0;
    virtual void configureModuleWithUserType(const std::shared_ptr<QVUser>& user, int32_t type) = 0;
};

#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>

// The sign-up form. None of it is mapped, so the password is never serialised, archived or
// compared.
class QVSignupData : public QVModel<QVSignupData, QVBaseObject> {
public:
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> password;
    std::optional<std::string> email;
};

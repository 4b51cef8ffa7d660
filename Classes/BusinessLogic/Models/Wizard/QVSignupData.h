#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <optional>
#include <string>

// The sign-up form. None of it is mapped, so the password is never serialised, archived or
// compared.
class QVSignupData : public QVBaseObject {
public:
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> password;
    std::optional<std::string> email;

    // Defined with the class's registration, so that every user of the class links it.
    ~QVSignupData() override;
};

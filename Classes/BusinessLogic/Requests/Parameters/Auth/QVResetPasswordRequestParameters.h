/*
 * Holds the body of a password reset request: one optional e-mail, exposed to the mapping code
 * through mapping().
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVResetPasswordRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> email;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};

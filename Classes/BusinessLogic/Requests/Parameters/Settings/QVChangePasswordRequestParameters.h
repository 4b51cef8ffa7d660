/*
 * The current password and its replacement; a field left unset is omitted from the dictionary and
 * not sent as an empty text.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVChangePasswordRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> oldPassword;
    std::optional<std::string> changedPassword;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};

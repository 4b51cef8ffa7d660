/*
 * The account details a sign-up sends, held as plain optional texts. Nothing is checked here, and
 * a field left unset is missing from the dictionary.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVSignupRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> email;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> password;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};

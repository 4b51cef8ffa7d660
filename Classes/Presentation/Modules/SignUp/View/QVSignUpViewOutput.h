/*
 * Events of the sign-up screen: it is ready, the text of a single field needs validating, or the
 * button was pressed with all three values together.
 */
#pragma once

#include <string>

class QVSignUpViewOutput {
public:
    virtual ~QVSignUpViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void validateFirstName(const std::string& text) = 0;
    virtual void validateLastName(const std::string& text) = 0;
    virtual void validatePassword(const std::string& text) = 0;
    virtual void didPressedSignupButtonWithFirstNameLastNamePassword(
        const std::string& firstName, const std::string& lastName, const std::string& password) = 0;
};

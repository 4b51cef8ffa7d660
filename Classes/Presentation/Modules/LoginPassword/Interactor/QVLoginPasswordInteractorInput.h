/*
 * Lets the password presenter ask for a check, a login or a reset; outcomes come back through
 * QVLoginPasswordInteractorOutput, not as return values.
 */
#pragma once

#include <string>

class QVLoginPasswordInteractorInput {
public:
    virtual ~QVLoginPasswordInteractorInput() = default;

    virtual void validatePassword(const std::string& password) = 0;
    virtual void loginWithEmailAndPassword(const std::string& email,
                                           const std::string& password) = 0;
    virtual void resetPasswordForEmail(const std::string& email) = 0;
};

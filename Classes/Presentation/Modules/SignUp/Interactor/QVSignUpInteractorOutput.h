/*
 * Answers from the interactor: a passed or failed callback for each check, and one of two for the
 * registration's outcome.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <optional>
#include <string>

class QVSignUpInteractorOutput {
public:
    virtual ~QVSignUpInteractorOutput() = default;

    virtual void firstNameValidated(const std::string& text) = 0;
    virtual void firstNameValidationFailed(const std::string& text) = 0;
    virtual void lastNameValidated(const std::string& text) = 0;
    virtual void lastNameValidationFailed(const std::string& text) = 0;
    /* The length pair tells only whether the password is empty; the pair after it carries the full
       validator's verdict. */
    virtual void passwordLengthValidated(const std::string& text) = 0;
    virtual void passwordLengthValidationFailed(const std::string& text) = 0;
    virtual void passwordValidated(const std::string& text) = 0;
    virtual void passwordValidationFailed(const std::string& text) = 0;
    virtual void signupSucceedWithNextStepID(const std::optional<std::string>& nextStep) = 0;
    virtual void signupFailedWithError(const QVError& error) = 0;
};

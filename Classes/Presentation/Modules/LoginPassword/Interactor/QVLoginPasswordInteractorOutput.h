/*
 * Receives the outcome of each password check, login and reset, as either a success call or a
 * failure call that carries the error.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <string>

class QVLoginPasswordInteractorOutput {
public:
    virtual ~QVLoginPasswordInteractorOutput() = default;

    virtual void passwordValidatedSuccessfully() = 0;
    virtual void passwordValidatedWithError(const QVError& error) = 0;
    virtual void userLoggedInSuccessfully() = 0;
    /* The password that was tried comes along with the error. */
    virtual void loginWithPasswordFailedWithError(const std::string& password,
                                                  const QVError& error) = 0;
    virtual void passwordResetSuccessfully() = 0;
    virtual void passwordResetWithError(const QVError& error) = 0;
};

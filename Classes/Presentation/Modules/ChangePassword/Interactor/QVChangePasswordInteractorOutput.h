/*
 * Carries the results of password checks and password updates from the interactor back to the
 * presenter.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <optional>
#include <string>
#include <vector>

class QVChangePasswordInteractorOutput {
public:
    virtual ~QVChangePasswordInteractorOutput() = default;

    virtual void didUpdateUserPassword() = 0;
    /* The message may be absent, in which case the receiver has to take its text from the error. */
    virtual void
    didFailToUpdateUserPasswordWithErrorMessage(const QVError& error,
                                                const std::optional<std::string>& message) = 0;
    virtual void didValidatePasswords(const std::vector<std::string>& passwords) = 0;
    virtual void didFailToValidatePasswordsWithError(const QVError& error) = 0;
};

/*
 * Lets the presenter ask for a password check or for the change itself, with results arriving
 * through QVChangePasswordInteractorOutput.
 */
#pragma once

#include <string>
#include <vector>

class QVChangePasswordInteractorInput {
public:
    virtual ~QVChangePasswordInteractorInput() = default;

    virtual void validatePasswords(const std::vector<std::string>& passwords) = 0;
    virtual void updateUserPasswordWith(const std::string& oldPassword,
                                        const std::string& newPassword) = 0;
};

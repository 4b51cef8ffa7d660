/*
 * Requests the presenter makes of the interactor: four field checks and the registration, all
 * answered through QVSignUpInteractorOutput since none returns a value.
 */
#pragma once

#include <memory>
#include <string>

class QVSignupData;

class QVSignUpInteractorInput {
public:
    virtual ~QVSignUpInteractorInput() = default;

    virtual void validateFirstName(const std::string& text) = 0;
    virtual void validateLastName(const std::string& text) = 0;
    virtual void validatePasswordLength(const std::string& text) = 0;
    virtual void validatePassword(const std::string& text) = 0;
    virtual void registerUserWithSignupData(const std::shared_ptr<QVSignupData>& signupData) = 0;
};

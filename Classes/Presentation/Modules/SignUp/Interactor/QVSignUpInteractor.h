/*
 * Declares the worker behind the presenter: text and sign-up data come in, and results leave
 * through the output instead of return values.
 */
#pragma once

#include "Classes/Presentation/Modules/SignUp/Interactor/QVSignUpInteractorInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractor.h"

#include <memory>

class QVSignUpInteractorOutput;
class QVTextValidating;

// Checks the name step's fields and sends the step. Main thread only.
class QVSignUpInteractor final : public QVSignupBaseInteractor, public QVSignUpInteractorInput {
public:
    // Weak because the presenter that stands here owns the interactor; a strong pointer would keep
    // both alive.
    std::weak_ptr<QVSignUpInteractorOutput> output;
    // Needed by validatePassword alone; the length check runs without it.
    std::shared_ptr<QVTextValidating> passwordValidator;

    void validateFirstName(const std::string& text) override;
    void validateLastName(const std::string& text) override;
    void validatePasswordLength(const std::string& text) override;
    void validatePassword(const std::string& text) override;
    void registerUserWithSignupData(const std::shared_ptr<QVSignupData>& signupData) override;
};

/*
 * Declares the presenter's three roles: the module input supplies the email, the view output
 * delivers edits and presses, and the interactor output returns verdicts and the server's reply.
 * All of them meet in one state object.
 */
#pragma once

#include "Classes/Presentation/Modules/SignUp/Interactor/QVSignUpInteractorOutput.h"
#include "Classes/Presentation/Modules/SignUp/Presenter/QVSignUpModuleInput.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewOutput.h"

#include <memory>

class QVSignUpBaseRouterInput;
class QVSignUpInteractorInput;
class QVSignUpViewInput;
class QVSignupState;

// Collects a new member's name and password and sends the wizard's first step. Main thread only.
class QVSignUpPresenter final : public QVSignUpModuleInput,
                                public QVSignUpViewOutput,
                                public QVSignUpInteractorOutput {
public:
    // These texts are passed to QVLocalizedString when shown, so rewording one also changes the
    // string that is looked up.
    static constexpr const char* kInvalidPasswordTitle = "Invalid password";
    static constexpr const char* kInvalidPasswordMessage = "Please enter a valid one";
    static constexpr const char* kSignupFailedTitle = "Sign up failed";

    // Weak because the view owns the presenter as its output; each use locks it and skips the
    // display when it is gone.
    std::weak_ptr<QVSignUpViewInput> view;
    std::shared_ptr<QVSignUpInteractorInput> interactor;
    std::shared_ptr<QVSignUpBaseRouterInput> router;
    // Null until the module is configured or something first needs it; go through currentState()
    // instead of reading it directly.
    std::shared_ptr<QVSignupState> state;

    // Call it before the user starts typing, since it starts a fresh state.
    void configureModuleWithEmail(const std::string& email) override;

    void didTriggerViewReadyEvent() override;
    void validateFirstName(const std::string& text) override;
    void validateLastName(const std::string& text) override;
    void validatePassword(const std::string& text) override;
    void didPressedSignupButtonWithFirstNameLastNamePassword(const std::string& firstName,
                                                             const std::string& lastName,
                                                             const std::string& password) override;

    // The text handed back by these callbacks is unused, as the matching edit has already stored
    // it.
    void firstNameValidated(const std::string& text) override;
    void firstNameValidationFailed(const std::string& text) override;
    void lastNameValidated(const std::string& text) override;
    void lastNameValidationFailed(const std::string& text) override;
    void passwordLengthValidated(const std::string& text) override;
    void passwordLengthValidationFailed(const std::string& text) override;
    void passwordValidated(const std::string& text) override;
    void passwordValidationFailed(const std::string& text) override;
    void signupSucceedWithNextStepID(const std::optional<std::string>& nextStep) override;
    void signupFailedWithError(const QVError& error) override;

private:
    // The reference holds only until configureModuleWithEmail puts another state in place.
    QVSignupState& currentState();
    // Must follow each change to a validity flag, or the button keeps its old setting.
    void handleAllDataValidation();
};

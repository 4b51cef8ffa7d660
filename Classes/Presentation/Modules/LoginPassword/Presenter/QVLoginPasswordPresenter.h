#pragma once

#include "Classes/Presentation/Modules/LoginPassword/Interactor/QVLoginPasswordInteractorOutput.h"
#include "Classes/Presentation/Modules/LoginPassword/Presenter/QVLoginPasswordModuleInput.h"
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewOutput.h"

#include <memory>

class QVEmailData;
class QVLoginPasswordInteractorInput;
class QVLoginPasswordRouterInput;
class QVLoginPasswordState;
class QVLoginPasswordViewInput;

// Signs a known member in with a password, or asks for a reset. Main thread only.
class QVLoginPasswordPresenter final : public QVLoginPasswordModuleInput,
                                       public QVLoginPasswordViewOutput,
                                       public QVLoginPasswordInteractorOutput {
public:
    static constexpr const char* kLoginFailedTitle = "Login failed";
    static constexpr const char* kResetDoneTitle = "Password reset";
    static constexpr const char* kResetDoneMessage = "Check your email";
    static constexpr const char* kResetFailedTitle = "Password reset failed";

    std::weak_ptr<QVLoginPasswordViewInput> view;
    std::shared_ptr<QVLoginPasswordInteractorInput> interactor;
    std::shared_ptr<QVLoginPasswordRouterInput> router;
    std::shared_ptr<QVEmailData> emailData;
    std::shared_ptr<QVLoginPasswordState> state;

    void configureModuleWithEmailData(const std::shared_ptr<QVEmailData>& data) override;

    void didTriggerViewReadyEvent() override;
    void didChangeTextInPasswordTextFieldToText(const std::string& text) override;
    void didPressLoginButtonWithPassword(const std::string& password) override;
    void didPressForgotPasswordButton() override;
    void didPressResetPasswordButton() override;

    void passwordValidatedSuccessfully() override;
    void passwordValidatedWithError(const QVError& error) override;
    void userLoggedInSuccessfully() override;
    void loginWithPasswordFailedWithError(const std::string& password,
                                          const QVError& error) override;
    void passwordResetSuccessfully() override;
    void passwordResetWithError(const QVError& error) override;

private:
    // Ends a failed request: an update that is required leaves the login, a request the errors
    // handler took over needs nothing more, any other failure is shown under `title`.
    void handleFailureWithTitle(const QVError& error, const char* title);
    std::string email() const;
};

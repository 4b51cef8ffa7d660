/*
 * Declares the presenter that joins the view, interactor and router by implementing the interfaces
 * the first two report to. It owns the interactor and router but refers to the view weakly,
 * because the view owns the presenter. Edits fill the two optional passwords, which both the check
 * and the submit read.
 */
#pragma once

#include "Classes/Presentation/Modules/ChangePassword/Interactor/QVChangePasswordInteractorOutput.h"
#include "Classes/Presentation/Modules/ChangePassword/Presenter/QVChangePasswordModuleInput.h"
#include "Classes/Presentation/Modules/ChangePassword/View/QVChangePasswordViewOutput.h"

#include <memory>
#include <optional>
#include <string>

class QVChangePasswordInteractorInput;
class QVChangePasswordRouterInput;
class QVChangePasswordViewInput;

// Keeps the two typed passwords, enables CHANGE while they pass, sends the change once at a
// time and closes on success. The passwords live only as long as the screen. Main thread only.
class QVChangePasswordPresenter final : public QVChangePasswordModuleInput,
                                        public QVChangePasswordViewOutput,
                                        public QVChangePasswordInteractorOutput {
public:
    std::weak_ptr<QVChangePasswordViewInput> view;
    std::shared_ptr<QVChangePasswordInteractorInput> interactor;
    std::shared_ptr<QVChangePasswordRouterInput> router;
    // Empty until the first edit of the old password field; after that, a cleared field is kept as
    // an empty string.
    std::optional<std::string> oldPassword;
    std::optional<std::string> changedPassword;

    bool isChanging() const { return changing_; }

    // There is nothing to set up, so the screen works whether or not this is called.
    void configureModule() override {}

    void didTriggerViewReadyEvent() override;
    void didTriggerCancelEvent() override;
    void didTriggerChangePasswordEvent() override;
    void didRequestOldPassword(const std::string& password) override;
    void didRequestNewPassword(const std::string& password) override;

    void didUpdateUserPassword() override;
    void
    didFailToUpdateUserPasswordWithErrorMessage(const QVError& error,
                                                const std::optional<std::string>& message) override;
    void didValidatePasswords(const std::vector<std::string>& passwords) override;
    void didFailToValidatePasswordsWithError(const QVError& error) override;

private:
    // Runs after each edit and does nothing until both passwords are present.
    void validate();

    // True from submit until a failure; success leaves it true because the screen then closes.
    bool changing_ = false;
};

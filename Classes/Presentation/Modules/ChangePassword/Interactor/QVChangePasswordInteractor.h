#pragma once

#include "Classes/Presentation/Modules/ChangePassword/Interactor/QVChangePasswordInteractorInput.h"

#include <memory>

class QVAccountService;
class QVChangePasswordInteractorOutput;
class QVTextValidating;

// Checks the new password against the password rule and sends the change. The current password
// needs only be there: the server judges it. Main thread only.
class QVChangePasswordInteractor final
    : public QVChangePasswordInteractorInput,
      public std::enable_shared_from_this<QVChangePasswordInteractor> {
public:
    std::weak_ptr<QVChangePasswordInteractorOutput> output;
    std::shared_ptr<QVAccountService> accountService;
    std::shared_ptr<QVTextValidating> passwordValidator;

    // [old, new]: the old one must not be empty, the new one must pass the rule.
    void validatePasswords(const std::vector<std::string>& passwords) override;
    void updateUserPasswordWith(const std::string& oldPassword,
                                const std::string& newPassword) override;
};

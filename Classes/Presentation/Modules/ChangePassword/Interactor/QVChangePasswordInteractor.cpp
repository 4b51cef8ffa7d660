/*
 * Checks a pair of passwords and sends the change to the account service, reporting to a weakly
 * held output. The check answers before it returns, while the update answers from the service's
 * completion. The update doesn't repeat the check, so the caller decides when a pair may be sent.
 */
#include "Classes/Presentation/Modules/ChangePassword/Interactor/QVChangePasswordInteractor.h"

#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/Validators/QVTextValidating.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ChangePassword/Interactor/QVChangePasswordInteractorOutput.h"

namespace {

constexpr const char* kChangePasswordErrorDomain = "com.quovana.changepassword";
// Marks an incomplete pair; a new password that breaks the rule is reported with the validator's
// own error instead.
constexpr int64_t kChangePasswordMissingError = -1;

} // namespace

void QVChangePasswordInteractor::validatePasswords(const std::vector<std::string>& passwords) {
    auto out = output.lock();
    if (!out) return;
    // An existing password made under an older rule must still be accepted here.
    if (passwords.size() != 2 || passwords[0].empty()) {
        out->didFailToValidatePasswordsWithError(
            QVError{kChangePasswordErrorDomain, kChangePasswordMissingError, {}});
        return;
    }
    if (auto error =
            QVRequired(*this, passwordValidator, "passwordValidator").validateText(passwords[1])) {
        out->didFailToValidatePasswordsWithError(*error);
        return;
    }
    out->didValidatePasswords(passwords);
}

void QVChangePasswordInteractor::updateUserPasswordWith(const std::string& oldPassword,
                                                        const std::string& newPassword) {
    // A pending request must not keep the interactor alive. This needs an object owned by a
    // shared_ptr: otherwise the weak pointer is empty and no result is reported.
    std::weak_ptr<QVChangePasswordInteractor> weak = weak_from_this();
    QVRequired(*this, accountService, "accountService")
        .updateUserPasswordWithCompletion(
            oldPassword, newPassword, [weak](auto message, auto error) {
                auto self = weak.lock();
                auto out = self ? self->output.lock() : nullptr;
                if (!out) return;
                // The error alone decides failure; a message without an error still counts as
                // success.
                if (error) {
                    out->didFailToUpdateUserPasswordWithErrorMessage(*error, message);
                    return;
                }
                out->didUpdateUserPassword();
            });
}

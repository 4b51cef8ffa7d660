/*
 * Stores what the user types, has the pair checked, and turns the results into button state, a
 * loader, an alert or closing. Each edit triggers a check once both passwords exist, and
 * submitting sends the stored pair. The changing_ flag spans the time from submit to failure and
 * blocks a second request.
 */
#include "Classes/Presentation/Modules/ChangePassword/Presenter/QVChangePasswordPresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ChangePassword/Interactor/QVChangePasswordInteractorInput.h"
#include "Classes/Presentation/Modules/ChangePassword/Router/QVChangePasswordRouterInput.h"
#include "Classes/Presentation/Modules/ChangePassword/View/QVChangePasswordViewInput.h"

void QVChangePasswordPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) shown->setupInitialState();
}

void QVChangePasswordPresenter::didTriggerCancelEvent() {
    QVRequired(*this, router, "router").closeModule();
}

void QVChangePasswordPresenter::didTriggerChangePasswordEvent() {
    // A second submit while one runs would post the passwords twice.
    if (changing_ || !oldPassword || !changedPassword) return;
    // Set before the request goes out, so a failure reported at once can clear it without being
    // overwritten.
    changing_ = true;
    if (auto shown = view.lock()) shown->showLoading();
    QVRequired(*this, interactor, "interactor")
        .updateUserPasswordWith(*oldPassword, *changedPassword);
}

void QVChangePasswordPresenter::didRequestOldPassword(const std::string& password) {
    oldPassword = password;
    validate();
}

void QVChangePasswordPresenter::didRequestNewPassword(const std::string& password) {
    changedPassword = password;
    validate();
}

void QVChangePasswordPresenter::validate() {
    // Until both fields have been edited there is no pair to check. A field cleared later holds an
    // empty string, so the check runs again and turns the button off.
    if (!oldPassword || !changedPassword) return;
    QVRequired(*this, interactor, "interactor").validatePasswords({*oldPassword, *changedPassword});
}

void QVChangePasswordPresenter::didUpdateUserPassword() {
    // changing_ stays true, so no further submit goes out while the screen closes.
    QVRequired(*this, router, "router").closeModule();
}

void QVChangePasswordPresenter::didFailToUpdateUserPasswordWithErrorMessage(
    const QVError& error, const std::optional<std::string>& message) {
    // Cleared before the view is looked up, so a new attempt is possible whether or not a view
    // remains.
    changing_ = false;
    auto shown = view.lock();
    if (!shown) return;
    shown->finishLoading();
    shown->showInfoAlertWithTitleMessage("", message ? *message : error.localizedDescription());
}

void QVChangePasswordPresenter::didValidatePasswords(const std::vector<std::string>&) {
    if (auto shown = view.lock()) shown->setChangeButtonEnabled(true);
}

void QVChangePasswordPresenter::didFailToValidatePasswordsWithError(const QVError&) {
    if (auto shown = view.lock()) shown->setChangeButtonEnabled(false);
}

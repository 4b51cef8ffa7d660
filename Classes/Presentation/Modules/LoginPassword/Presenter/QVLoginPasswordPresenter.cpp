/*
 * Runs the password page. Each text change goes to the interactor for a check, whose answer sets
 * isPasswordValid and the login button together; a press then starts a login only if that flag is
 * set and none is running. Replies end the loading look first, then open the landing page, show an
 * alert or close the module. configureModuleWithEmailData() must come before the rest, since it
 * creates the state the checks and the login use.
 */
#include "Classes/Presentation/Modules/LoginPassword/Presenter/QVLoginPasswordPresenter.h"

#include "Classes/BusinessLogic/Models/Wizard/QVEmailData.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionChecker.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/LoginPassword/Interactor/QVLoginPasswordInteractorInput.h"
#include "Classes/Presentation/Modules/LoginPassword/Presenter/QVLoginPasswordState.h"
#include "Classes/Presentation/Modules/LoginPassword/Router/QVLoginPasswordRouterInput.h"
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewInput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Net/URLError.h"

void QVLoginPasswordPresenter::configureModuleWithEmailData(
    const std::shared_ptr<QVEmailData>& data) {
    emailData = data;
    // A new state each time, so no flag from an earlier use of the page carries over.
    state = std::make_shared<QVLoginPasswordState>();
}

void QVLoginPasswordPresenter::didTriggerViewReadyEvent() {
    auto shown = view.lock();
    if (!shown) return;
    shown->setupInitialState();
    shown->showEmailData(emailData);
}

void QVLoginPasswordPresenter::didChangeTextInPasswordTextFieldToText(const std::string& text) {
    QVRequired(*this, interactor, "interactor").validatePassword(text);
}

void QVLoginPasswordPresenter::didPressLoginButtonWithPassword(const std::string& password) {
    auto& current = QVRequired(*this, state, "state");
    // A second press during a login, or a press with text that failed its last check, ends here
    // without a request.
    if (current.isLoading || !current.isPasswordValid) return;
    // Set before the request goes out, so a reply that came at once would still find it set and
    // clear it; setting it afterwards could leave it stuck.
    current.isLoading = true;
    if (auto shown = view.lock()) shown->startLoading();
    QVRequired(*this, interactor, "interactor").loginWithEmailAndPassword(email(), password);
}

// Only asks the member to confirm; the request goes out from didPressResetPasswordButton().
void QVLoginPasswordPresenter::didPressForgotPasswordButton() {
    if (auto shown = view.lock()) shown->showForgotPasswordPromt();
}

void QVLoginPasswordPresenter::didPressResetPasswordButton() {
    if (auto shown = view.lock()) shown->startLoading();
    QVRequired(*this, interactor, "interactor").resetPasswordForEmail(email());
}

void QVLoginPasswordPresenter::passwordValidatedSuccessfully() {
    QVRequired(*this, state, "state").isPasswordValid = true;
    if (auto shown = view.lock()) shown->enableLoginButton();
}

void QVLoginPasswordPresenter::passwordValidatedWithError(const QVError&) {
    QVRequired(*this, state, "state").isPasswordValid = false;
    if (auto shown = view.lock()) shown->disableLoginButton();
}

void QVLoginPasswordPresenter::userLoggedInSuccessfully() {
    QVRequired(*this, state, "state").isLoading = false;
    if (auto shown = view.lock()) {
        shown->endLoading();
        shown->hideKeyboard();
    }
    // Outside the view check, so the landing page is opened even if the view has gone.
    QVRequired(*this, router, "router").openLandingModule();
}

void QVLoginPasswordPresenter::loginWithPasswordFailedWithError(const std::string&,
                                                                const QVError& error) {
    // Cleared before the failure is handled, so the member can try again whichever way that ends.
    QVRequired(*this, state, "state").isLoading = false;
    if (auto shown = view.lock()) shown->endLoading();
    handleFailureWithTitle(error, kLoginFailedTitle);
}

void QVLoginPasswordPresenter::passwordResetSuccessfully() {
    auto shown = view.lock();
    if (!shown) return;
    shown->endLoading();
    shown->showInfoAlertWithTitleMessage(QVLocalizedString(kResetDoneTitle),
                                         QVLocalizedString(kResetDoneMessage));
}

void QVLoginPasswordPresenter::passwordResetWithError(const QVError& error) {
    if (auto shown = view.lock()) shown->endLoading();
    handleFailureWithTitle(error, kResetFailedTitle);
}

// Shared by failed logins and failed resets, which differ only in the alert's title. Callers have
// already ended the loading look, so returning early leaves no loader running.
void QVLoginPasswordPresenter::handleFailureWithTitle(const QVError& error, const char* title) {
    // A required update closes the page and hands the error to the router instead of showing an
    // alert. An update that is merely available does not get here, as the interactor reports it as
    // success.
    if (error.code == kQVVersionUpdateRequiredError) {
        QVRequired(*this, router, "router").closeModuleWithError(error);
        return;
    }
    // A cancelled request is not a failure the member needs to hear about, so no alert is shown.
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    if (auto shown = view.lock()) {
        shown->showInfoAlertWithTitleMessage(QVLocalizedString(title),
                                             error.localizedDescription());
    }
}

std::string QVLoginPasswordPresenter::email() const {
    // Gives an empty string when there is no data or the data has no address, so callers need no
    // null check.
    return emailData && emailData->email ? *emailData->email : std::string();
}

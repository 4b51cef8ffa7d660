/*
 * Keeps the typed values and their validity in one state object, and from it decides when the
 * button is enabled and when a request goes out. An edit is stored, checked by the interactor, and
 * comes back as a callback that sets a flag and refreshes the button. A press runs the full
 * password check, and only its success builds the data and registers. isLoading goes up before the
 * request and comes down with either outcome.
 */
#include "Classes/Presentation/Modules/SignUp/Presenter/QVSignUpPresenter.h"

#include "Classes/BusinessLogic/Models/Wizard/QVSignupData.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/SignUp/Interactor/QVSignUpInteractorInput.h"
#include "Classes/Presentation/Modules/SignUp/Presenter/QVSignupState.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Net/URLError.h"

// Replaces the whole state, so configuring again discards the names, password and flags collected
// so far.
void QVSignUpPresenter::configureModuleWithEmail(const std::string& email) {
    state = std::make_shared<QVSignupState>();
    state->email = email;
}

// Creates the state on first use, so edits work in a module that was never configured; the email
// is then empty.
QVSignupState& QVSignUpPresenter::currentState() {
    if (!state) state = std::make_shared<QVSignupState>();
    return *state;
}

void QVSignUpPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) shown->setupInitialState();
}

void QVSignUpPresenter::validateFirstName(const std::string& text) {
    // Stored whether or not the check passes, so the state mirrors the field.
    currentState().firstName = text;
    QVRequired(*this, interactor, "interactor").validateFirstName(text);
}

void QVSignUpPresenter::validateLastName(const std::string& text) {
    currentState().lastName = text;
    QVRequired(*this, interactor, "interactor").validateLastName(text);
}

// While typing, only emptiness is checked; the full validator waits for the press, so a half-typed
// password raises no alert.
void QVSignUpPresenter::validatePassword(const std::string& text) {
    currentState().password = text;
    QVRequired(*this, interactor, "interactor").validatePasswordLength(text);
}

// The names are ignored because the edits have already stored them. The password given here is the
// one checked, while the one sent comes from the state.
void QVSignUpPresenter::didPressedSignupButtonWithFirstNameLastNamePassword(
    const std::string&, const std::string&, const std::string& password) {
    QVRequired(*this, interactor, "interactor").validatePassword(password);
}

void QVSignUpPresenter::firstNameValidated(const std::string&) {
    currentState().isFirstNameValid = true;
    handleAllDataValidation();
}

void QVSignUpPresenter::firstNameValidationFailed(const std::string&) {
    currentState().isFirstNameValid = false;
    handleAllDataValidation();
}

void QVSignUpPresenter::lastNameValidated(const std::string&) {
    currentState().isLastNameValid = true;
    handleAllDataValidation();
}

void QVSignUpPresenter::lastNameValidationFailed(const std::string&) {
    currentState().isLastNameValid = false;
    handleAllDataValidation();
}

void QVSignUpPresenter::passwordLengthValidated(const std::string&) {
    currentState().isPasswordValid = true;
    handleAllDataValidation();
}

void QVSignUpPresenter::passwordLengthValidationFailed(const std::string&) {
    currentState().isPasswordValid = false;
    handleAllDataValidation();
}

void QVSignUpPresenter::passwordValidated(const std::string&) {
    auto& current = currentState();
    // Return on the password field gets here without regard to the button's enabled state, so a
    // press may arrive with a name missing or a request under way; both are dropped.
    if (!current.isDataValid() || current.isLoading) return;
    if (auto shown = view.lock()) shown->startLoading();
    // Raised before the request, so that a completion running inside the call is the last to write
    // the flag.
    current.isLoading = true;
    auto data = std::make_shared<QVSignupData>();
    data->firstName = current.firstName;
    data->lastName = current.lastName;
    data->password = current.password;
    data->email = current.email;
    QVRequired(*this, interactor, "interactor").registerUserWithSignupData(data);
}

void QVSignUpPresenter::passwordValidationFailed(const std::string&) {
    if (auto shown = view.lock()) {
        shown->showInfoAlertWithTitleMessage(QVLocalizedString(kInvalidPasswordTitle),
                                             QVLocalizedString(kInvalidPasswordMessage));
    }
}

void QVSignUpPresenter::signupSucceedWithNextStepID(const std::optional<std::string>& nextStep) {
    currentState().isLoading = false;
    if (auto shown = view.lock()) shown->endLoading();
    QVRequired(*this, router, "router").openModuleWithID(nextStep);
}

// A request the errors handler took over was answered to the member by that handler.
void QVSignUpPresenter::signupFailedWithError(const QVError& error) {
    // Lowered before the view is looked up; otherwise the flag would stay up and block later
    // attempts.
    currentState().isLoading = false;
    auto shown = view.lock();
    if (!shown) return;
    // Comes before the cancellation check, or a cancelled request would leave the loader on screen
    // and the button hidden.
    shown->endLoading();
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->showInfoAlertWithTitleMessage(QVLocalizedString(kSignupFailedTitle),
                                         error.localizedDescription());
}

// With "Ann", "Lee" and no password the flags are true, true, false and the button is off; one
// password character turns it on, and deleting it turns it off again.
void QVSignUpPresenter::handleAllDataValidation() {
    auto shown = view.lock();
    if (!shown) return;
    currentState().isDataValid() ? shown->enableSignupButton() : shown->disableSignupButton();
}

/*
 * Leads an address from the Next button to the page that fits it. The form is checked first, then
 * the server is asked, and the answer opens the password page, the sign-up page or an alert. The
 * isLoading flag spans the server request and blocks further presses until an answer comes or the
 * page appears again.
 */
#include "Classes/Presentation/Modules/LoginEmail/Presenter/QVLoginEmailPresenter.h"

#include "Classes/BusinessLogic/Requests/Validators/QVVersionChecker.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/LoginEmail/Interactor/QVLoginEmailInteractorInput.h"
#include "Classes/Presentation/Modules/LoginEmail/Presenter/QVLoginEmailState.h"
#include "Classes/Presentation/Modules/LoginEmail/Router/QVLoginEmailRouterInput.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewInput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Net/URLError.h"

void QVLoginEmailPresenter::configureModule() {
    state = std::make_shared<QVLoginEmailState>();
}

// Creates the state on demand, so events work even if configureModule was not called first.
QVLoginEmailState& QVLoginEmailPresenter::currentState() {
    if (!state) state = std::make_shared<QVLoginEmailState>();
    return *state;
}

void QVLoginEmailPresenter::didTriggerViewWillAppearEvent() {
    // Clears what a previous visit left, so Next works again after coming back from a later page.
    currentState().isLoading = false;
    if (auto shown = view.lock()) shown->setupInitialState();
}

void QVLoginEmailPresenter::didPressCloseButton() {
    if (auto shown = view.lock()) shown->setupFinalState();
    QVRequired(*this, router, "router").close();
}

void QVLoginEmailPresenter::didPressNextButtonWithEmail(const std::string& email) {
    // A second press during a request would send the address again and could open the next page
    // twice.
    if (currentState().isLoading) return;
    QVRequired(*this, interactor, "interactor").validateEmail(email);
}

void QVLoginEmailPresenter::emailValidatedSuccessfully(const std::string& email) {
    // Set before the request goes out, so that an answer arriving at once clears the flag and is
    // not overwritten.
    currentState().isLoading = true;
    if (auto shown = view.lock()) shown->setupLoadingState();
    QVRequired(*this, interactor, "interactor").checkWhetherTheEmailExistInDatabase(email);
}

void QVLoginEmailPresenter::emailValidationFailedWithError(const std::string&, const QVError&) {
    currentState().isLoading = false;
    auto shown = view.lock();
    if (!shown) return;
    shown->setupInitialState();
    shown->showInfoAlertWithTitleMessage(QVLocalizedString(kWrongEmailTitle),
                                         QVLocalizedString(kWrongEmailMessage));
}

void QVLoginEmailPresenter::emailExistInDatabaseWithData(
    const std::shared_ptr<QVEmailData>& emailData) {
    currentState().isLoading = false;
    // The view keeps its loading look while the next page opens; didTriggerViewWillAppearEvent
    // resets it on return.
    QVRequired(*this, router, "router").showPasswordScreenWithEmailData(emailData);
}

void QVLoginEmailPresenter::emailDoesNotExistInDatabaseError(const std::string& email,
                                                             const QVError& error) {
    currentState().isLoading = false;
    // Locked before any routing, which keeps the view alive while closeWithError runs.
    auto shown = view.lock();
    // An unknown address is no failure here: it means a new member, who goes on to sign-up with
    // the address already typed.
    if (error.code == kQVLoginUserDoesNotExistError) {
        QVRequired(*this, router, "router").openSignUpModuleWithEmail(email);
        return;
    }
    // The error travels with the closing and no alert is shown from here.
    if (error.code == kQVVersionUpdateRequiredError) {
        QVRequired(*this, router, "router").closeWithError(error);
        if (shown) shown->setupInitialState();
        return;
    }
    if (!shown) return;
    shown->setupInitialState();
    // A request the errors handler took over was answered to the member by that handler.
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
}

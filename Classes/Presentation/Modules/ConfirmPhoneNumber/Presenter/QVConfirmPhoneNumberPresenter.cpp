/*
 * Drives the confirm screen: the number and country code are kept in the state, and each confirm
 * or resend request reads them from there. A request first puts the view into loading, and the
 * result callback that follows takes it out again. The view is held weakly, so it is locked at
 * each use and display steps are skipped once it has gone.
 */
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Presenter/QVConfirmPhoneNumberPresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Interactor/QVConfirmPhoneNumberInteractorInput.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Presenter/QVConfirmPhoneNumberState.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Router/QVConfirmPhoneNumberRouterInput.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/View/QVConfirmPhoneNumberViewInput.h"
#include "Platform/Net/URLError.h"

QVConfirmPhoneNumberState& QVConfirmPhoneNumberPresenter::currentState() {
    return QVRequired(*this, state, "state");
}

void QVConfirmPhoneNumberPresenter::configureModuleWithPhoneNumberCountryCode(
    const std::string& phoneNumber, const std::string& countryCode) {
    currentState().phoneNumber = phoneNumber;
    currentState().countryCode = countryCode;
}

void QVConfirmPhoneNumberPresenter::didTriggerViewReadyEvent() {
    auto shown = view.lock();
    if (!shown) return;
    // Must come before setPhoneNumber, which writes to the title label that this call creates.
    shown->setupInitialState();
    shown->setPhoneNumber(currentState().phoneNumber);
}

void QVConfirmPhoneNumberPresenter::didTriggerDoneEventWithCode(const std::string& code) {
    // Loading starts before the request, so that a result delivered at once still finds it on and
    // ends it, instead of the loader being shown afterwards and staying.
    if (auto shown = view.lock()) shown->showLoading();
    QVRequired(*this, interactor, "interactor")
        .confirmPhoneNumberWithCountryCodeConfirmationCode(currentState().phoneNumber,
                                                           currentState().countryCode, code);
}

void QVConfirmPhoneNumberPresenter::didTriggerResend() {
    if (auto shown = view.lock()) shown->showLoading();
    QVRequired(*this, interactor, "interactor")
        .resendConfirmationCodeToPhoneNumberCountryCode(currentState().phoneNumber,
                                                        currentState().countryCode);
}

void QVConfirmPhoneNumberPresenter::didConfirmPhoneNumber() {
    if (auto shown = view.lock()) {
        shown->hideLoading();
        shown->hideKeyboard();
    }
    // Outside the view check, so the router is asked to close the screens even when the view could
    // not be locked.
    QVRequired(*this, router, "router").closeModulesChain();
}

void QVConfirmPhoneNumberPresenter::didFailToConfirmPhoneNumberWithError(const QVError& error) {
    showFailure(error);
}

void QVConfirmPhoneNumberPresenter::didResendConfirmationCode() {
    // No message is shown here: the buttons coming back are the only sign of success.
    if (auto shown = view.lock()) shown->hideLoading();
}

void QVConfirmPhoneNumberPresenter::didFailToResendConfirmationCodeWithError(const QVError& error) {
    showFailure(error);
}

// Common end of both failures. Loading ends before the cancelled check, so a cancelled request
// gives the buttons back too, just without an alert.
void QVConfirmPhoneNumberPresenter::showFailure(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    shown->hideLoading();
    // A request the errors handler took over was answered to the member by that handler.
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
}

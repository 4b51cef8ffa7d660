/*
 * Decides what the landing screen shows and where it leads. When the view is ready, the presenter
 * looks for a cached session: a valid one opens the feed, and a missing or failed one brings up
 * the welcome state. Google sign-in goes through a loading state, and each of its outcomes returns
 * to the welcome state before anything else happens. The view is held weakly and skipped when
 * gone, while the router and the interactor are fetched through QVRequired.
 */
#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingPresenter.h"

#include "Classes/BusinessLogic/Services/GoogleAuthorization/QVGoogleAuthorizationService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Landing/Interactor/QVLandingInteractorInput.h"
#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouterInput.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewInput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Net/URLError.h"

void QVLandingPresenter::resetToInitialState() {
    showWelcomeStateAnimated(true);
}

void QVLandingPresenter::authorizationCompletedSuccessfully() {
    QVRequired(*this, router, "router").openFeedModuleAnimated(false);
}

void QVLandingPresenter::didTriggerViewReadyEvent() {
    // The view is set up before the check, because the check can answer at once and change the
    // view's state.
    if (auto shown = view.lock()) shown->setupInitialState();
    QVRequired(*this, interactor, "interactor").checkForCachedSession();
}

void QVLandingPresenter::didTriggerJoinWithEmailEvent() {
    QVRequired(*this, router, "router").openJoinWithEmailModule();
}

void QVLandingPresenter::didTriggerJoinWithGoogleEvent() {
    if (auto shown = view.lock()) {
        // Back to the initial state first, so that the loading state starts from the same point
        // whatever was shown before.
        shown->setupInitialState();
        shown->setupLoadingState();
    }
    QVRequired(*this, interactor, "interactor").loginWithGoogle();
}

void QVLandingPresenter::didTriggerURLWithTitle(const platform::URL& url,
                                                const std::string& title) {
    QVRequired(*this, router, "router").openExternalResourceURLTitle(url, title);
}

// Finding data does not open the feed yet; the session has to pass validation first.
void QVLandingPresenter::didFindCachedSessionData(const nlohmann::json& data) {
    QVRequired(*this, interactor, "interactor").validateCachedSessionWithData(data);
}

// Not animated, unlike a failed validation: this answer comes while the view is still being set
// up.
void QVLandingPresenter::didFailToFindCachedSession() {
    showWelcomeStateAnimated(false);
}

void QVLandingPresenter::didCompleteSessionValidation() {
    QVRequired(*this, router, "router").openFeedModuleAnimated(false);
}

void QVLandingPresenter::didFailSessionValidation() {
    showWelcomeStateAnimated(true);
}

void QVLandingPresenter::didCompleteLoginWithGoogle() {
    // Ends the loading state before leaving, so that the landing screen shows the welcome state
    // when the member comes back to it.
    showWelcomeStateAnimated(false);
    QVRequired(*this, router, "router").openFeedModuleAnimated(true);
}

void QVLandingPresenter::didCompleteRegistrationWithGoogle() {
    // A new member goes on to the Google joining screen and not to the feed; the loading state
    // ends here too.
    showWelcomeStateAnimated(false);
    QVRequired(*this, router, "router").openJoinWithGoogleModule();
}

// A cancellation is either the member's own (the Google screen closed) or a request the errors
// handler took over, which tells the member itself; neither needs an alert here.
void QVLandingPresenter::didFailLoginWithGoogleWithError(const QVError& error) {
    // Runs before the cancellation test, because a cancelled sign-in has to leave the loading
    // state as well.
    showWelcomeStateAnimated(true);
    bool cancelled = error.code == kQVGoogleSignInCancelledError ||
                     error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled);
    if (cancelled) return;
    if (auto shown = view.lock()) {
        // Only the title is localized here; the message is the error's own description.
        shown->showInfoAlertWithTitleMessage(QVLocalizedString(kGoogleFailureTitle),
                                             error.localizedDescription());
    }
}

void QVLandingPresenter::needPresentViewController(
    const std::shared_ptr<platform::ViewController>& controller) {
    // The presenter has no screen itself, so the sign-in's controllers pass through it to the
    // view.
    if (auto shown = view.lock()) shown->needPresentViewController(controller);
}

void QVLandingPresenter::needDismissViewController(
    const std::shared_ptr<platform::ViewController>& controller) {
    if (auto shown = view.lock()) shown->needDismissViewController(controller);
}

void QVLandingPresenter::showWelcomeStateAnimated(bool animated) {
    if (auto shown = view.lock()) shown->setupWelcomeStateAnimated(animated);
}

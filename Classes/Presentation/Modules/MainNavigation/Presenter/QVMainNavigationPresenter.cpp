/*
 * Decides how the root navigation reacts to a refused session and to update notices. The view's
 * ready event creates the state and starts the observers; their events then come back here and
 * lead to landing, a logout or an alert. The state remembers the address to open, when the member
 * last chose to wait, and which alerts are up, so repeated events do not stack alerts.
 */
#include "Classes/Presentation/Modules/MainNavigation/Presenter/QVMainNavigationPresenter.h"

#include "Classes/BusinessLogic/Models/States/MainNavigation/QVMainNavigationState.h"
#include "Classes/Presentation/Modules/MainNavigation/Interactor/QVMainNavigationInteractorInput.h"
#include "Classes/Presentation/Modules/MainNavigation/Router/QVMainNavigationRouterInput.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewInput.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Clock.h"

namespace {

// An address from a server answer is handed to the system only over TLS.
bool isOpenableUpdateURL(const std::optional<platform::URL>& url) {
    // The presence test comes first and guards the dereferences. An http address, or an https one
    // without a host, is refused.
    return url && url->scheme() == "https" && !url->host().empty();
}

} // namespace

void QVMainNavigationPresenter::configureModule() {
    // The state is made before observing begins, because the update handlers dereference it.
    // Another call would replace it and forget the flags and the postponement.
    state = std::make_shared<QVMainNavigationState>();
    interactor->beginDeAuthorizationObserve();
    interactor->beginVersionAvailableObserve();
    interactor->beginVersionRequiredObserve();
    if (auto screen = view.lock()) screen->setupInitialState();
}

void QVMainNavigationPresenter::didTriggerViewReadyEvent() {
    configureModule();
}

void QVMainNavigationPresenter::didTriggerDeAuthorizeEvent() {
    // A refusal that arrives when no token is held is ignored, so someone already signed out is
    // not sent to landing again.
    if (!interactor->isUserAuthorized()) return;
    router->openLandingModuleCompletion({});
    interactor->logout();
}

void QVMainNavigationPresenter::didTriggerUpdateAvailableEventWithErrorAndURL(
    const QVError& error, const std::optional<platform::URL>& url) {
    auto screen = view.lock();
    // With one controller or none on the stack, the optional notice is dropped and nothing is
    // recorded, so a later event can still show it.
    if (!screen || screen->viewControllersCount() <= 1) return;
    // After the member has chosen to wait, the notice stays away while the day difference is 0 and
    // may return once it is 1.
    if (state->updateLaterDate && platform::Calendar::current().differenceInUnit(
                                      platform::CalendarUnit::Day, *state->updateLaterDate,
                                      platform::Clock::current()->now()) < 1)
        return;
    if (state->alreadyShowUpdateAvailableAlert) return;
    // Stored only after every check has passed, so a dropped notice does not change the address
    // behind the current alert.
    state->updateURL = url;
    screen->showUpdateAvailableAlertWithError(error);
    state->alreadyShowUpdateAvailableAlert = true;
}

void QVMainNavigationPresenter::didTriggerUpdateRequiredEventWithErrorAndURL(
    const QVError& error, const std::optional<platform::URL>& url) {
    state->updateURL = url;
    // The alert waits until landing is open. The block holds the presenter weakly and tests the
    // flag only then, so of several required events that are under way together just the first
    // shows an alert.
    router->openLandingModuleCompletion([weak = weak_from_this(), error, url] {
        auto self = weak.lock();
        if (!self || self->state->alreadyShowUpdateRequiredAlert) return;
        // Set again because another event may have changed the address while landing was opening;
        // the button then matches the alert being shown.
        self->state->updateURL = url;
        if (auto screen = self->view.lock()) screen->showUpdateRequiredAlertWithError(error);
        self->state->alreadyShowUpdateRequiredAlert = true;
    });
}

void QVMainNavigationPresenter::didPressUpdateButton() {
    if (isOpenableUpdateURL(state->updateURL))
        platform::Application::shared()->openURL(*state->updateURL);
    // Both flags are cleared even if no address could be opened, so the next event can raise its
    // alert again.
    state->alreadyShowUpdateAvailableAlert = false;
    state->alreadyShowUpdateRequiredAlert = false;
}

void QVMainNavigationPresenter::didPressUpdateLaterButton() {
    state->updateLaterDate = platform::Clock::current()->now();
    // Only the optional alert's flag is cleared, as waiting is no answer to a required update.
    state->alreadyShowUpdateAvailableAlert = false;
}

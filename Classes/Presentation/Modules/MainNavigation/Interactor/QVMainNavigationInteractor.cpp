/*
 * Connects the session services to the root navigation. Three observers pass service events to
 * output, and two calls go the other way, to read the session and to end it. The blocks hold the
 * interactor weakly and lock output on each event, so events arriving after either has gone are
 * dropped.
 */
#include "Classes/Presentation/Modules/MainNavigation/Interactor/QVMainNavigationInteractor.h"

#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Presentation/Modules/MainNavigation/Interactor/QVMainNavigationInteractorOutput.h"

void QVMainNavigationInteractor::beginDeAuthorizationObserve() {
    // weak_from_this needs the interactor to be owned by a shared_ptr already; otherwise the lock
    // would fail and the event would be lost.
    deAuthorizationService->observeDeAuthorizationWithBlock([weak = weak_from_this()] {
        auto self = weak.lock();
        if (auto target = self ? self->output.lock() : nullptr)
            target->didTriggerDeAuthorizeEvent();
    });
}

void QVMainNavigationInteractor::beginVersionAvailableObserve() {
    deAuthorizationService->observeUpdateAvailableWithBlock(
        [weak = weak_from_this()](const QVError& error, const std::optional<platform::URL>& url) {
            auto self = weak.lock();
            if (auto target = self ? self->output.lock() : nullptr)
                target->didTriggerUpdateAvailableEventWithErrorAndURL(error, url);
        });
}

void QVMainNavigationInteractor::beginVersionRequiredObserve() {
    deAuthorizationService->observeUpdateRequiredWithBlock(
        [weak = weak_from_this()](const QVError& error, const std::optional<platform::URL>& url) {
            auto self = weak.lock();
            if (auto target = self ? self->output.lock() : nullptr)
                target->didTriggerUpdateRequiredEventWithErrorAndURL(error, url);
        });
}

bool QVMainNavigationInteractor::isUserAuthorized() {
    const auto session = sessionStorage->session();
    // A session alone is not enough: an absent token and an empty one both count as signed out.
    return session && session->token && !session->token->empty();
}

void QVMainNavigationInteractor::logout() {
    // The completion is empty, so the caller learns nothing about how the logout ended.
    authorizationService->logoutWithCompletion({});
}

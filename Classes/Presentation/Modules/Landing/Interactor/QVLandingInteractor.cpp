/*
 * Runs the sign-in work of the landing screen and reports each result to a weakly held output. A
 * cached session takes two calls: checkForCachedSession hands over the stored data, and the
 * receiver passes it back to validateCachedSessionWithData. Google sign-in is one call that may
 * also ask for a screen to be shown or closed on the way.
 */
#include "Classes/Presentation/Modules/Landing/Interactor/QVLandingInteractor.h"

#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Landing/Interactor/QVLandingInteractorOutput.h"
#include "Platform/Foundation/JSON.h"

// Answers before returning, so the output must be ready for the callback during the call itself.
void QVLandingInteractor::checkForCachedSession() {
    auto data = QVRequired(*this, sessionStorage, "sessionStorage").cachedSessionData();
    auto out = output.lock();
    if (!out) return;
    if (data) {
        out->didFindCachedSessionData(*data);
    } else {
        out->didFailToFindCachedSession();
    }
}

void QVLandingInteractor::validateCachedSessionWithData(const nlohmann::json& data) {
    // The callback captures a copy of the weak output and not this object, so an answer that
    // arrives after the output is gone is dropped.
    QVRequired(*this, authorizationService, "authorizationService")
        .restoreSessionWithDataCompletion(data, [weak = output](std::optional<QVError> error) {
            auto out = weak.lock();
            if (!out) return;
            // Only the fact of the failure goes on; the error itself is not passed to the output.
            if (error) {
                out->didFailSessionValidation();
            } else {
                out->didCompleteSessionValidation();
            }
        });
}

void QVLandingInteractor::loginWithGoogle() {
    // The authorization service has no screen of its own to present from, so it gets these two
    // blocks, which forward its controllers to the output.
    auto present = [weak = output](const std::shared_ptr<platform::ViewController>& controller) {
        if (auto out = weak.lock()) out->needPresentViewController(controller);
    };
    auto dismiss = [weak = output](const std::shared_ptr<platform::ViewController>& controller) {
        if (auto out = weak.lock()) out->needDismissViewController(controller);
    };
    QVRequired(*this, authorizationService, "authorizationService")
        .loginWithGooglePresentViewControllerBlockDismissViewContrBlockCompletion(
            std::move(present), std::move(dismiss),
            [weak = output](bool isNewMember, std::optional<QVError> error) {
                auto out = weak.lock();
                if (!out) return;
                // The error is tested first, so isNewMember counts only after a success: true
                // together with an error is still reported as a failure.
                if (error) {
                    out->didFailLoginWithGoogleWithError(*error);
                } else if (isNewMember) {
                    out->didCompleteRegistrationWithGoogle();
                } else {
                    out->didCompleteLoginWithGoogle();
                }
            });
}

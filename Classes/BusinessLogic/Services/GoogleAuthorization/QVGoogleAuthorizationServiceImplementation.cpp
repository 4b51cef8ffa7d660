/*
 * Turns the delegate callbacks of the shared Google session into a call of the caller's
 * completion. A login stores the completion and blocks, makes this object the session's delegate
 * and starts the sign-in. The session's answer then arrives in didSignInForUserWithError, and its
 * page requests go to the stored blocks.
 */
#include "Classes/BusinessLogic/Services/GoogleAuthorization/QVGoogleAuthorizationServiceImplementation.h"

#include "Classes/BusinessLogic/Services/GoogleAuthorization/QVGoogleAuthorizationInfo.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Platform/Device/GoogleSignInSession.h"

QVGoogleAuthorizationServiceImplementation::QVGoogleAuthorizationServiceImplementation()
    : signInSession(platform::GoogleSignInSession::shared()) {}

void QVGoogleAuthorizationServiceImplementation::
    loginSilentlyPresentViewControllerBlockDismissViewContrBlockCompletionBlock(
        bool silently, ViewControllerBlock present, ViewControllerBlock dismiss,
        QVCompletion<std::shared_ptr<QVGoogleAuthorizationInfo>> completion) {
    // Stored before the sign-in starts, so that a callback made during the start call already
    // finds them.
    completion_ = std::move(completion);
    present_ = std::move(present);
    dismiss_ = std::move(dismiss);
    signInSession->setDelegate(weak_from_this());
    signInSession->setUIDelegate(weak_from_this());
    signInSession->setScopes({kEmailScope, kProfileScope});
    if (silently) {
        signInSession->signInSilently();
    } else {
        signInSession->signIn();
    }
}

void QVGoogleAuthorizationServiceImplementation::logout() {
    signInSession->signOut();
}

void QVGoogleAuthorizationServiceImplementation::didSignInForUserWithError(
    const std::optional<platform::GoogleUser>& user, const std::optional<QVError>& error) {
    // An answer without a user counts as a failure even when no error came with it; it is then
    // reported as code 0 in the Google domain.
    if (error || !user) {
        QVError failure = error.value_or(QVError{platform::kGoogleSignInErrorDomain, 0, {}});
        // A cancellation is recast as -19 in the application's domain with its message kept; other
        // errors pass through unchanged.
        if (failure.is(platform::kGoogleSignInErrorDomain, platform::kGoogleSignInCanceledError)) {
            failure = ApplicationErrors::errorWithCodeAndMessage(kQVGoogleSignInCancelledError,
                                                                 failure.localizedDescription());
        }
        completion_(nullptr, failure);
        return;
    }
    auto info = std::make_shared<QVGoogleAuthorizationInfo>();
    info->token = user->accessToken;
    completion_(std::move(info), std::nullopt);
}

void QVGoogleAuthorizationServiceImplementation::presentViewController(
    const std::shared_ptr<platform::ViewController>& viewController) {
    // The block may be empty, and calling an empty std::function throws.
    if (present_) present_(viewController);
}

void QVGoogleAuthorizationServiceImplementation::dismissViewController(
    const std::shared_ptr<platform::ViewController>& viewController) {
    if (dismiss_) dismiss_(viewController);
}

/*
 * Keeps the completion and blocks of the latest login while the shared session does the signing in
 * and calls back through the two delegate interfaces. The session is given weak pointers to this
 * object, so an instance must be owned by a shared_ptr before its first login.
 */
#pragma once

#include "Classes/BusinessLogic/Services/GoogleAuthorization/QVGoogleAuthorizationService.h"
#include "Platform/Device/GoogleSignInDelegate.h"
#include "Platform/Device/GoogleSignInUIDelegate.h"

namespace platform {
class GoogleSignInSession;
}

// Asks Google for the member's e-mail address and basic profile only. Main thread only.
class QVGoogleAuthorizationServiceImplementation final
    : public QVGoogleAuthorizationService,
      public platform::GoogleSignInDelegate,
      public platform::GoogleSignInUIDelegate,
      public std::enable_shared_from_this<QVGoogleAuthorizationServiceImplementation> {
public:
    static constexpr const char* kEmailScope = "email";
    static constexpr const char* kProfileScope = "profile";

    // The device's Google sign-in.
    std::shared_ptr<platform::GoogleSignInSession> signInSession;

    // Takes only the session; the delegates are set at login, because weak_from_this is still
    // empty during construction.
    QVGoogleAuthorizationServiceImplementation();

    void loginSilentlyPresentViewControllerBlockDismissViewContrBlockCompletionBlock(
        bool silently, ViewControllerBlock present, ViewControllerBlock dismiss,
        QVCompletion<std::shared_ptr<QVGoogleAuthorizationInfo>> completion) override;
    void logout() override;

    // Needs either a user or an error to report; a user that comes with an error is ignored.
    void didSignInForUserWithError(const std::optional<platform::GoogleUser>& user,
                                   const std::optional<QVError>& error) override;
    void
    presentViewController(const std::shared_ptr<platform::ViewController>& viewController) override;
    void
    dismissViewController(const std::shared_ptr<platform::ViewController>& viewController) override;

private:
    // Overwritten by the next login.
    QVCompletion<std::shared_ptr<QVGoogleAuthorizationInfo>> completion_;
    // Both blocks stay set after a sign-in ends, until the next login replaces them.
    ViewControllerBlock present_;
    ViewControllerBlock dismiss_;
};

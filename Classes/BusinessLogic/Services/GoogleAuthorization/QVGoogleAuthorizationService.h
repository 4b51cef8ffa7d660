#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <functional>
#include <memory>

class QVGoogleAuthorizationInfo;

namespace platform {
class ViewController;
}

// A cancelled Google sign-in, in the application's domain.
inline constexpr int64_t kQVGoogleSignInCancelledError = -19;

// Signs a Google account in and out on the device.
class QVGoogleAuthorizationService {
public:
    using ViewControllerBlock =
        std::function<void(const std::shared_ptr<platform::ViewController>&)>;

    virtual ~QVGoogleAuthorizationService() = default;

    // Interactive unless `silently`; the blocks show and hide the sign-in pages. A new sign-in
    // replaces the one under way, whose completion then reports that it was dropped.
    virtual void loginSilentlyPresentViewControllerBlockDismissViewContrBlockCompletionBlock(
        bool silently, ViewControllerBlock present, ViewControllerBlock dismiss,
        QVCompletion<std::shared_ptr<QVGoogleAuthorizationInfo>> completion) = 0;
    virtual void logout() = 0;
};

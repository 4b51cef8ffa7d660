#pragma once

#include "Platform/Device/GoogleUser.h"
#include "Platform/Foundation/QVError.h"

#include <optional>

namespace platform {

// Hears how a Google sign-in ended.
class GoogleSignInDelegate {
public:
    virtual ~GoogleSignInDelegate() = default;

    // A user, or an error (kGoogleSignInCanceledError when the member gave up).
    virtual void didSignInForUserWithError(const std::optional<GoogleUser>& user,
                                           const std::optional<QVError>& error) = 0;
};

} // namespace platform

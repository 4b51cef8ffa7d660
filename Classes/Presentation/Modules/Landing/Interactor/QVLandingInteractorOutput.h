/*
 * The answers to the landing interactor's requests. The session check, the validation and the
 * Google sign-in each end in one of their own outcomes, while the two view controller calls can
 * come in the middle of a sign-in.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace platform {
class ViewController;
}

class QVLandingInteractorOutput {
public:
    virtual ~QVLandingInteractorOutput() = default;

    virtual void didFindCachedSessionData(const nlohmann::json& data) = 0;
    virtual void didFailToFindCachedSession() = 0;
    virtual void didCompleteSessionValidation() = 0;
    virtual void didFailSessionValidation() = 0;
    virtual void didCompleteLoginWithGoogle() = 0;
    /* Reported in place of didCompleteLoginWithGoogle when the account is new, not in addition to
       it. */
    virtual void didCompleteRegistrationWithGoogle() = 0;
    virtual void didFailLoginWithGoogleWithError(const QVError& error) = 0;
    virtual void
    needPresentViewController(const std::shared_ptr<platform::ViewController>& controller) = 0;
    virtual void
    needDismissViewController(const std::shared_ptr<platform::ViewController>& controller) = 0;
};

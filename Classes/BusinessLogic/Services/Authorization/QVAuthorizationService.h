#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

class QVEmailData;

namespace platform {
class ViewController;
}

inline constexpr const char* QVLoginServiceImplementationErrorDomain =
    "com.quovana.loginserviceimplementation";
// The e-mail check found no member with the address.
inline constexpr int64_t kQVLoginUserDoesNotExistError = -17;
// The server's answer was not one the client knows.
inline constexpr int64_t kQVLoginUnknownError = -18;

// Signing a member in and out. Every sign-in ends with a session in the session storage and the
// login actions run; every sign-out runs the logout actions and resets what holds the member's
// state. Called on the main queue; completions run there.
class QVAuthorizationService {
public:
    using ViewControllerBlock =
        std::function<void(const std::shared_ptr<platform::ViewController>&)>;

    virtual ~QVAuthorizationService() = default;

    // The first step of sign-in and sign-up: what the server knows of the address. A new address
    // is kQVLoginUserDoesNotExistError.
    virtual void
    validateEmailWithCompletionBlock(const std::string& email,
                                     QVCompletion<std::shared_ptr<QVEmailData>> completion) = 0;
    virtual void loginWithEmailAndPasswordCompletion(const std::string& email,
                                                     const std::string& password,
                                                     QVCompletion<> completion) = 0;
    // True when the Google account registered a new member.
    virtual void loginWithGooglePresentViewControllerBlockDismissViewContrBlockCompletion(
        ViewControllerBlock present, ViewControllerBlock dismiss,
        QVCompletion<bool> completion) = 0;
    // The session the keychain kept, without a request. Data that is not a session with a token
    // is an error and signs nobody in.
    virtual void restoreSessionWithDataCompletion(const nlohmann::json& data,
                                                  QVCompletion<> completion) = 0;
    // Signs out locally whatever the server answers.
    virtual void logoutWithCompletion(QVCompletion<> completion) = 0;
    virtual void resetPasswordForEmailCompletion(const std::string& email,
                                                 QVCompletion<> completion) = 0;
};

#pragma once

#include "Platform/Device/GoogleUser.h"
#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class GoogleSignInDelegate;
class GoogleSignInUIDelegate;

inline constexpr const char* kGoogleSignInErrorDomain = "com.google.GIDSignIn";
// A silent sign-in found no account signed in before.
inline constexpr int64_t kGoogleSignInHasNoAuthInKeychainError = -4;
// The member closed the sign-in pages.
inline constexpr int64_t kGoogleSignInCanceledError = -5;

// Signing a Google account in and out: the shared object of the Google sign-in kit, with its
// delegates and scopes. Scriptable: each interactive sign-in shows the account chooser through the
// UI delegate, hides it on the next main-queue turn and then hands the delegate the scripted
// outcome, by default the chooser's sample account. Records every sign-in asked for and every
// sign-out. Main thread only.
class GoogleSignInSession : public std::enable_shared_from_this<GoogleSignInSession> {
public:
    // What the next sign-ins end with: an account, or an error.
    using Outcome = std::variant<GoogleUser, QVError>;

    struct Request {
        bool silently = false;
        std::vector<std::string> scopes;
    };

    static std::shared_ptr<GoogleSignInSession> shared();

    GoogleSignInSession();

    // Both held weakly.
    void setDelegate(std::weak_ptr<GoogleSignInDelegate> delegate) { delegate_ = delegate; }
    void setUIDelegate(std::weak_ptr<GoogleSignInUIDelegate> uiDelegate) {
        uiDelegate_ = uiDelegate;
    }
    void setScopes(std::vector<std::string> scopes) { scopes_ = std::move(scopes); }
    const std::vector<std::string>& scopes() const { return scopes_; }

    void signIn();
    // Without pages: the account signed in before, or kGoogleSignInHasNoAuthInKeychainError.
    void signInSilently();
    void signOut();
    const std::optional<GoogleUser>& currentUser() const { return currentUser_; }

    void scriptOutcome(Outcome outcome) { outcome_ = std::move(outcome); }
    const std::vector<Request>& requests() const { return requests_; }
    int signOutCount() const { return signOutCount_; }
    // Back to a new session's state, scripting and records included.
    void reset();

private:
    void finish(const std::optional<GoogleUser>& user, const std::optional<QVError>& error);

    std::weak_ptr<GoogleSignInDelegate> delegate_;
    std::weak_ptr<GoogleSignInUIDelegate> uiDelegate_;
    std::vector<std::string> scopes_;
    std::optional<GoogleUser> currentUser_;
    Outcome outcome_;
    std::vector<Request> requests_;
    int signOutCount_ = 0;
};

} // namespace platform

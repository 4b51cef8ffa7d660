/*
 * Plays out scripted Google sign-ins: both kinds record a request first and answer the delegate
 * later from a main-queue block. The interactive kind ends with the scripted outcome and, on
 * success, sets the current user, which the silent kind reads and a sign-out clears.
 */
#include "Platform/Device/GoogleSignInSession.h"

#include "Platform/Device/GoogleSignInDelegate.h"
#include "Platform/Device/GoogleSignInUIDelegate.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/ViewController.h"

namespace platform {

std::shared_ptr<GoogleSignInSession> GoogleSignInSession::shared() {
    static const auto session = std::make_shared<GoogleSignInSession>();
    return session;
}

GoogleSignInSession::GoogleSignInSession() : outcome_(GoogleUser::sample()) {}

void GoogleSignInSession::signIn() {
    requests_.push_back({false, scopes_});
    auto page = std::make_shared<ViewController>();
    page->setTitle("Google");
    if (auto ui = uiDelegate_.lock()) ui->presentViewController(page);
    // The outcome is copied now, so scripting another one before the block runs affects later
    // sign-ins only. Capturing the page lets the block dismiss the same object it presented.
    DispatchQueue::main()->async([weak = weak_from_this(), page, outcome = outcome_] {
        auto self = weak.lock();
        if (!self) return;
        if (auto ui = self->uiDelegate_.lock()) ui->dismissViewController(page);
        if (const auto* user = std::get_if<GoogleUser>(&outcome)) {
            self->currentUser_ = *user;
            self->finish(*user, std::nullopt);
        } else {
            // A failed sign-in leaves an earlier current user in place.
            self->finish(std::nullopt, std::get<QVError>(outcome));
        }
    });
}

void GoogleSignInSession::signInSilently() {
    requests_.push_back({true, scopes_});
    DispatchQueue::main()->async([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // Read when the block runs, not when it was queued: a sign-out in between turns the answer
        // into the no-account error.
        if (self->currentUser_) {
            self->finish(self->currentUser_, std::nullopt);
        } else {
            self->finish(std::nullopt, QVError{kGoogleSignInErrorDomain,
                                               kGoogleSignInHasNoAuthInKeychainError,
                                               {{kQVLocalizedDescriptionKey,
                                                 "No Google account is signed in."}}});
        }
    });
}

void GoogleSignInSession::signOut() {
    currentUser_.reset();
    // Counts the calls, even when nobody was signed in.
    ++signOutCount_;
}

void GoogleSignInSession::reset() {
    delegate_.reset();
    uiDelegate_.reset();
    scopes_.clear();
    currentUser_.reset();
    outcome_ = GoogleUser::sample();
    requests_.clear();
    signOutCount_ = 0;
}

void GoogleSignInSession::finish(const std::optional<GoogleUser>& user,
                                 const std::optional<QVError>& error) {
    if (auto delegate = delegate_.lock()) delegate->didSignInForUserWithError(user, error);
}

} // namespace platform

/*
 * Signs members in and out by passing server answers on to the session storage and the setup
 * actions. E-mail and Google sign-in meet in loginWithResponse(), which checks the token, stores
 * the session and then calls login(). A kept session is checked and stored without a request and
 * joins at login(). Sign-out clears the session at once, sends the request, and leaves the
 * remaining resets to logout() when the answer arrives. Changes to the session go through
 * privateSessionStorage(), and pending requests hold the service weakly so that they do not
 * prolong its life.
 */
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Wizard/QVEmailData.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVGoogleLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLogoutRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVResetPasswordRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVEmailValidationRequest.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/GoogleAuthorization/QVGoogleAuthorizationInfo.h"
#include "Classes/BusinessLogic/Services/GoogleAuthorization/QVGoogleAuthorizationService.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStoragePrivate.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/Core/Utils/QVRequired/QVMissingCollaboratorException.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/LocalizedString.h"

namespace {

// Both codes are successes to the server. The e-mail check turns the second into an error for its
// caller, so the two must be told apart by exact comparison.
constexpr const char* kExistingUserCode = "SUCCESS_EXISTINGUSER";
constexpr const char* kNewUserCode = "SUCCESS_NEWUSER";

// The description is passed through QVLocalizedString() before it is stored, so the English text
// given by callers also serves as the lookup key.
QVError loginError(int64_t code, std::string_view description) {
    return QVError{QVLoginServiceImplementationErrorDomain,
                   code,
                   {{kQVLocalizedDescriptionKey, QVLocalizedString(description)}}};
}

// A session the client can use: a JSON object with a token that is a non-empty string.
bool carriesToken(const nlohmann::json& response) {
    // The order of the checks matters: get_ref() throws when the value is not a string, so
    // is_string() has to come first. An array, {"token": 5} and {"token": ""} are all refused
    // without an exception.
    if (!response.is_object()) return false;
    auto token = response.find("token");
    return token != response.end() && token->is_string() &&
           !token->get_ref<const std::string&>().empty();
}

} // namespace

void QVAuthorizationServiceImplementation::validateEmailWithCompletionBlock(
    const std::string& email, QVCompletion<std::shared_ptr<QVEmailData>> completion) {
    // The address is captured by reference, so perform() has to run this block before it returns.
    // The completion block outlives the call and therefore owns what it captures.
    request<QVEmailValidationRequest>()->perform(
        [&](QVEmailValidationRequestParameters& parameters) { parameters.email = email; },
        [done = std::move(completion).block()](std::shared_ptr<QVResponseStatus> status,
                                               std::shared_ptr<QVEmailData> emailData,
                                               std::optional<QVError> error) {
            if (error) {
                done(nullptr, std::move(error));
            } else if (status && status->code == kExistingUserCode) {
                // An existing member without data in the answer still yields an empty QVEmailData,
                // so a call without an error carries a non-null pointer.
                done(emailData ? emailData : std::make_shared<QVEmailData>(), std::nullopt);
            } else if (status && status->code == kNewUserCode) {
                done(nullptr, loginError(kQVLoginUserDoesNotExistError, "User does not exist"));
            } else {
                // Reached when there is no status at all or when its code is neither of the two
                // known ones.
                done(nullptr, loginError(kQVLoginUnknownError, "Unknown error"));
            }
        });
}

void QVAuthorizationServiceImplementation::loginWithEmailAndPasswordCompletion(
    const std::string& email, const std::string& password, QVCompletion<> completion) {
    request<QVLoginRequest>()->perform(
        [&](QVLoginRequestParameters& parameters) {
            parameters.email = email;
            parameters.password = password;
        },
        [weak = weak_from_this(), done = std::move(completion).block()](
            nlohmann::json response, std::optional<QVError> error) {
            auto self = weak.lock();
            // The answer is used only if the request itself succeeded. Whatever
            // loginWithResponse() returns becomes the result, so an answer without a token is
            // reported as a failed sign-in.
            if (!error && self) error = self->loginWithResponse(response);
            done(std::move(error));
        });
}

void QVAuthorizationServiceImplementation::
    loginWithGooglePresentViewControllerBlockDismissViewContrBlockCompletion(
        ViewControllerBlock present, ViewControllerBlock dismiss, QVCompletion<bool> completion) {
    QVRequired(*this, googleAuthorizationService, "googleAuthorizationService")
        .loginSilentlyPresentViewControllerBlockDismissViewContrBlockCompletionBlock(
            false,
            [present](const auto& viewController) {
                // Calling an empty std::function throws, so the wrappers let a caller leave out
                // either block.
                if (present) present(viewController);
            },
            [dismiss](const auto& viewController) {
                if (dismiss) dismiss(viewController);
            },
            [weak = weak_from_this(), done = std::move(completion).block()](
                std::shared_ptr<QVGoogleAuthorizationInfo> info, std::optional<QVError> error) {
                auto self = weak.lock();
                // Google can end without an error and without an account. In that case value_or()
                // supplies kQVLoginUnknownError, while a real error is passed on as it is. The
                // return keeps the completion from being called a second time by the step below.
                if (error || !info || !self) {
                    done(false, error.value_or(loginError(kQVLoginUnknownError, "Unknown error")));
                    return;
                }
                self->loginWithGoogleAccessTokenCompletion(info->token, done);
            });
}

// The second half of Google sign-in: the token from Google is exchanged for a server answer of the
// same shape as in e-mail sign-in, plus a flag for a new member.
void QVAuthorizationServiceImplementation::loginWithGoogleAccessTokenCompletion(
    const std::string& accessToken, QVCompletion<bool> completion) {
    request<QVGoogleLoginRequest>()->perform(
        [&](QVGoogleLoginRequestParameters& parameters) { parameters.accessToken = accessToken; },
        [weak = weak_from_this(), done = std::move(completion).block()](
            nlohmann::json response, bool newUser, std::optional<QVError> error) {
            auto self = weak.lock();
            if (!error && self) error = self->loginWithResponse(response);
            // The flag is passed on only when the session was stored too: newUser true with a
            // storage error gives false and the error. A moved-from optional still counts as
            // holding a value, so the order in which the arguments are evaluated does not change
            // the flag.
            done(!error && newUser, std::move(error));
        });
}

void QVAuthorizationServiceImplementation::restoreSessionWithDataCompletion(
    const nlohmann::json& data, QVCompletion<> completion) {
    // The archive is decoded only to check it; the storage below receives the original data. The
    // cast gives null for an archive of another class, which is refused just like a missing or
    // empty token.
    auto archived = std::dynamic_pointer_cast<QVSession>(BaseObject::objectWithArchive(data));
    if (!archived || !archived->token || archived->token->empty()) {
        completion(loginError(kQVLoginUnknownError, "The kept session cannot be used."));
        return;
    }
    // If the storage refuses the data, the caller gets its error and the login actions do not run.
    if (auto error = privateSessionStorage().restoreSessionWithData(data)) {
        completion(std::move(error));
        return;
    }
    // The caller puts the signed-in screens on the main queue first: a refusal of the requests
    // that login() starts is handled there after them, and so finds them to close.
    completion(std::nullopt);
    // The reverse of loginWithResponse(), where login() runs before the caller hears of the
    // success.
    login();
}

void QVAuthorizationServiceImplementation::logoutWithCompletion(QVCompletion<> completion) {
    // The request takes its "Authorization" from the session as it is now.
    auto logoutRequest = request<QVLogoutRequest>();
    logoutRequest->shouldSkeepValidation = true;
    // A keychain that fails here is asked again once the server has answered.
    static_cast<void>(privateSessionStorage().resetCurrentSession());
    // Status and error are left unnamed because neither changes the outcome: a refused or failed
    // request still leads to logout() and a completion without an error.
    logoutRequest->perform([weak = weak_from_this(), done = std::move(completion).block()](
                               std::shared_ptr<QVResponseStatus>, std::optional<QVError>) {
        if (auto self = weak.lock()) self->logout();
        done(std::nullopt);
    });
}

// Leaves the session alone and needs nothing from the service afterwards, so the block captures no
// pointer to it. Only the error is passed on; the status is ignored.
void QVAuthorizationServiceImplementation::resetPasswordForEmailCompletion(
    const std::string& email, QVCompletion<> completion) {
    request<QVResetPasswordRequest>()->perform(
        [&](QVResetPasswordRequestParameters& parameters) { parameters.email = email; },
        [done = std::move(completion).block()](std::shared_ptr<QVResponseStatus>,
                                               std::optional<QVError> error) {
            done(std::move(error));
        });
}

std::optional<QVError>
QVAuthorizationServiceImplementation::loginWithResponse(const nlohmann::json& response) {
    if (!carriesToken(response)) return loginError(kQVLoginUnknownError, "Unknown error");
    // The session has to be stored before login(), since the actions and the requests they start
    // rely on it. An error here returns early, with no login action run and no event logged.
    if (auto error = privateSessionStorage().createCurrentSessionFromResponse(response)) {
        return error;
    }
    login();
    return std::nullopt;
}

// Shared by the new and the restored session. The caller must have put the session in the storage
// already.
void QVAuthorizationServiceImplementation::login() {
    QVRequired(*this, applicationSetupService, "applicationSetupService").performLoginActions();
    log(kLoggedInEvent);
}

// Runs when the logout request is answered. The session is by then already reset once, and the
// second reset here covers a keychain that failed the first time.
void QVAuthorizationServiceImplementation::logout() {
    QVRequired(*this, applicationSetupService, "applicationSetupService").performLogoutActions();
    QVRequired(*this, googleAuthorizationService, "googleAuthorizationService").logout();
    // The member is signed out in memory whatever the keychain answers.
    static_cast<void>(privateSessionStorage().resetCurrentSession());
    QVRequired(*this, requestCreator, "requestCreator").reset();
    // The one collaborator of this method that may be absent; the others are fetched through
    // QVRequired().
    if (pubNubService) pubNubService->resetConfiguration();
    QVRequired(*this, settingsStorageService, "settingsStorageService").resetConfiguration();
    log(kLoggedOutEvent);
}

QVSessionStoragePrivate& QVAuthorizationServiceImplementation::privateSessionStorage() {
    // The property has the type of the public interface, which cannot change the session, so the
    // cast looks for the second interface on the same object. The pointer form gives null on a
    // mismatch, which lets the exception below name the service and the property.
    auto* storage = dynamic_cast<QVSessionStoragePrivate*>(
        &QVRequired(*this, sessionStorage, "sessionStorage"));
    if (!storage) {
        throw QVMissingCollaboratorException(
            "QVAuthorizationServiceImplementation's sessionStorage cannot change the session");
    }
    return *storage;
}

void QVAuthorizationServiceImplementation::log(const char* eventName) {
    // With no event block set, the event is dropped and sign-in or sign-out goes on.
    if (logEvent) logEvent(eventName);
}

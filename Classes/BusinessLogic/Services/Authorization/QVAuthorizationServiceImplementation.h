#pragma once

#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationServicePrivate.h"
#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"

class QVApplicationSetupService;
class QVGoogleAuthorizationService;
class QVPubNubService;
class QVSessionStorage;
class QVSessionStoragePrivate;
class QVSettingsStorageService;

// Nothing of a session, a password or an access token is written to the console or a log; the
// event log only hears "Logged in" and "Logged out".
class QVAuthorizationServiceImplementation final
    : public QVBaseService,
      public QVAuthorizationService,
      public QVAuthorizationServicePrivate,
      public std::enable_shared_from_this<QVAuthorizationServiceImplementation> {
public:
    static constexpr const char* kLoggedInEvent = "Logged in";
    static constexpr const char* kLoggedOutEvent = "Logged out";

    std::shared_ptr<QVGoogleAuthorizationService> googleAuthorizationService;
    // Reset at sign-out when the messaging services are there.
    std::shared_ptr<QVPubNubService> pubNubService;
    // Adopts QVSessionStoragePrivate too.
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVApplicationSetupService> applicationSetupService;
    std::shared_ptr<QVSettingsStorageService> settingsStorageService;
    // Where the sign-in and sign-out events go: the request and event log.
    std::function<void(const std::string& eventName)> logEvent;

    void validateEmailWithCompletionBlock(
        const std::string& email, QVCompletion<std::shared_ptr<QVEmailData>> completion) override;
    void loginWithEmailAndPasswordCompletion(const std::string& email, const std::string& password,
                                             QVCompletion<> completion) override;
    void loginWithGooglePresentViewControllerBlockDismissViewContrBlockCompletion(
        ViewControllerBlock present, ViewControllerBlock dismiss,
        QVCompletion<bool> completion) override;
    void restoreSessionWithDataCompletion(const nlohmann::json& data,
                                          QVCompletion<> completion) override;
    // The session leaves the keychain at once; the rest of the sign-out follows the server's
    // answer, whatever it is.
    void logoutWithCompletion(QVCompletion<> completion) override;
    void resetPasswordForEmailCompletion(const std::string& email,
                                         QVCompletion<> completion) override;

    void loginWithGoogleAccessTokenCompletion(const std::string& accessToken,
                                              QVCompletion<bool> completion) override;
    [[nodiscard]] std::optional<QVError> loginWithResponse(const nlohmann::json& response) override;
    void login() override;
    // In order: the logout actions, the Google sign-out, the session, the request creator's
    // "Authorization", the messenger, the settings storage, then the event.
    void logout() override;

private:
    QVSessionStoragePrivate& privateSessionStorage();
    void log(const char* eventName);
};

/*
 * Runs the application's start-up sequence once the collaborators are injected. Storage, crash
 * reporting and sign-in are set up first, then the push-action handlers start listening, and only
 * then are the launch URL and launch notification passed on. State listening, reachability and the
 * two process-wide hooks for links and feedback mail come last. Failures of the store or the
 * sign-in set-up are logged and do not stop the launch.
 */
#include "Classes/BusinessLogic/QVApplicationConfigurator.h"

#include "Classes/BusinessLogic/Requests/Headers/QVBaseRequestHeaders.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerService.h"
#include "Classes/BusinessLogic/Services/BookmarkPushActionHandler/QVBookmarkPushActionHandlerService.h"
#include "Classes/BusinessLogic/Services/DiscussPushActionHandler/QVDiscussPushActionHandlerService.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Requests/QVFeedbackMailOutbox.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/Console.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/SDK/GoogleSignInConfiguration.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/UI/TextView.h"

bool QVApplicationConfigurator::configureApplicationWithLaunchOptions(
    platform::Application&, const platform::LaunchOptions& launchOptions) {
    configureCoreData();
    startCrashReporter();
    configureGoogleServices();
    // Must stay ahead of handlePushNotification(), so that both handlers are already listening
    // when the launch notification is processed.
    startListenPushActions();
    // The URL and the notification are passed on without checking here whether the launch carried
    // either.
    QVRequired(*this, linkService, "linkService").handleURL(launchOptions.url);
    QVRequired(*this, pushNotificationsService, "pushNotificationsService")
        .handlePushNotification(launchOptions.remoteNotification);
    QVRequired(*this, applicationStateListener, "applicationStateListener").configurate();
    QVReachability::startMonitoring();
    // Links in texts (a chat message's web, mail and phone addresses) open in their applications.
    platform::TextView::setLinkOpener(
        [](const platform::URL& url) { platform::Application::shared()->openURL(url); });
    // The lambda holds its own copy of the storage pointer, so it does not depend on this
    // configurator, and it looks the token up at each call instead of fixing the one known at
    // launch.
    QVFeedbackMailOutbox::install([storage = sessionStorage]() -> std::optional<std::string> {
        // `sessionStorage` is the one collaborator not fetched through QVRequired; a missing
        // storage or missing headers simply yields no token.
        auto headers = storage ? storage->defaultHeaders() : nullptr;
        return headers ? headers->token : std::nullopt;
    });
    // Reached even when the store or sign-in set-up reported an error.
    return true;
}

// The set-up returns an error only on failure; it is logged and start-up goes on.
void QVApplicationConfigurator::configureCoreData() {
    if (auto error = platform::ManagedObjectStore::setupAutoMigratingStackWithStoreNamed(
            kQVCoreDataStoreName)) {
        platform::Console::log("[CORE DATA STORE ERROR] " + platform::Console::describe(*error));
    }
}

void QVApplicationConfigurator::startCrashReporter() {
    platform::CrashReporter::shared()->start();
}

void QVApplicationConfigurator::configureGoogleServices() {
    auto google = platform::GoogleSignInConfiguration::shared();
    // The error is kept until the end so that the client ID is set in either case.
    auto error = google->configureServicesContext();
    google->setClientID(QVBuildSettings::googleClientID());
    if (error) {
        platform::Console::log("[GOOGLE SIGN IN CONFIGURATION ERROR] " +
                               platform::Console::describe(*error));
    }
}

void QVApplicationConfigurator::startListenPushActions() {
    QVRequired(*this, bookmarkPushActionHandler, "bookmarkPushActionHandler")
        .startListenPushActions();
    QVRequired(*this, discussPushActionHandler, "discussPushActionHandler")
        .startListenPushActions();
}

/*
 * Runs the fixed sequences of calls that follow a login and a logout. Login marks the application
 * as authorized, then starts the counter, the listeners, the settings fetch and the sending of
 * device info. Logout withdraws the authorization, stops what was started, announces the sign-out
 * and then empties what was kept for the member. The order of the steps is the main thing to
 * preserve when adding one.
 */
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupServiceImplementation.h"

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerService.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoService.h"
#include "Classes/BusinessLogic/Services/DeviceInfoSender/QVDeviceInfoSenderService.h"
#include "Classes/BusinessLogic/Services/DiscussPushActionHandler/QVDiscussPushActionHandlerService.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterService.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerService.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageService.h"
#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerService.h"
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsService.h"
#include "Classes/BusinessLogic/Services/Search/QVSearchService.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/BusinessLogic/Services/StatusListener/QVStatusListenerService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/ApplicationFolders.h"

#include <filesystem>
#include <system_error>

void QVApplicationSetupServiceImplementation::performLoginActions() {
    QVRequired(*this, applicationStateListener, "applicationStateListener")
        .applicationBecomeAuthorized();
    auto& counter = QVRequired(*this, notificationsCounter, "notificationsCounter");
    counter.setup();
    counter.refreshNotificationsCountFromServer();
    startListen(chatListener, "chatListener");
    startListen(presenceListener, "presenceListener");
    startListen(statusListenerService, "statusListenerService");
    startListen(notificationsListenerService, "notificationsListenerService");
    // The empty completion means that nobody here waits for the configuration or hears of a
    // failure; login goes on at once.
    QVRequired(*this, settingsStorageService, "settingsStorageService")
        .fetchConfigurationWithCompletion({});
    sendDeviceInfo();
}

void QVApplicationSetupServiceImplementation::performLogoutActions() {
    // Comes first because the state listener checks this flag when the application resigns active:
    // once it is false, push receiving is not enabled again during or after the logout.
    QVRequired(*this, applicationStateListener, "applicationStateListener")
        .applicationBecomeUnauthorized();
    QVRequired(*this, deviceInfoSender, "deviceInfoSender").stopSendingDeviceInfo();
    QVRequired(*this, pushNotificationsService, "pushNotificationsService")
        .unregisterFromPushNotifications();
    QVRequired(*this, discussPushActionHandler, "discussPushActionHandler").dropPendingActions();
    stopListen(chatListener, "chatListener");
    stopListen(presenceListener, "presenceListener");
    stopListen(statusListenerService, "statusListenerService");
    stopListen(notificationsListenerService, "notificationsListenerService");
    // Posted after the listeners are told to stop and before the cache is emptied, so storages
    // drop their data in memory while the sign-out is still under way.
    QVSignOutObserver::postSignOut();
    // The search service and the notifications storage may be left unset, and their steps are then
    // skipped; the other services are fetched through QVRequired.
    if (searchService) searchService->removeLastSearches();
    QVRequired(*this, cacheService, "cacheService").removeAllCachedObjects();
    clearCookies();
    QVRequired(*this, notificationsCounter, "notificationsCounter").reset();
    if (notificationsStorageService) notificationsStorageService->reset();
    auto& chats = QVRequired(*this, chatStorageService, "chatStorageService");
    // Listening ends before the reset, so that the chats are emptied with their subscriptions
    // already told to stop.
    chats.stopListenEverything();
    chats.reset();
}

void QVApplicationSetupServiceImplementation::sendDeviceInfo() {
    auto info = QVRequired(*this, deviceInfoService, "deviceInfoService").deviceInfo();
    QVRequired(*this, deviceInfoSender, "deviceInfoSender").sendDeviceInfo(info);
}

void QVApplicationSetupServiceImplementation::clearCookies() {
    const auto library = platform::ApplicationFolders::library();
    // Without this check an empty folder would leave the relative path "Cookies", and the removal
    // would act on the current working directory.
    if (library.empty()) return;
    std::error_code ignored;
    // The overload taking an error code reports file system errors there instead of throwing, so
    // the remaining logout steps still run. A folder that does not exist is no error.
    std::filesystem::remove_all(library / "Cookies", ignored);
}

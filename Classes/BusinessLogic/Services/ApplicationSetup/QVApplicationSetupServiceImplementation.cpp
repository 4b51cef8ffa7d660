#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupServiceImplementation.h"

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
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/BusinessLogic/Services/StatusListener/QVStatusListenerService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/ApplicationFolders.h"

#include <filesystem>
#include <system_error>

void QVApplicationSetupServiceImplementation::performLoginActions() {
    QVRequired(*this, applicationStateListener, "applicationStateListener")
        .applicationBecomeAuthorized();
    if (notificationsCounter) {
        notificationsCounter->setup();
        notificationsCounter->refreshNotificationsCountFromServer();
    }
    startListen(chatListener);
    startListen(presenceListener);
    startListen(statusListenerService);
    startListen(notificationsListenerService);
    if (settingsStorageService) settingsStorageService->fetchConfigurationWithCompletion({});
    sendDeviceInfo();
}

void QVApplicationSetupServiceImplementation::performLogoutActions() {
    QVRequired(*this, applicationStateListener, "applicationStateListener")
        .applicationBecomeUnauthorized();
    if (deviceInfoSender) deviceInfoSender->stopSendingDeviceInfo();
    if (pushNotificationsService) pushNotificationsService->unregisterFromPushNotifications();
    if (discussPushActionHandler) discussPushActionHandler->dropPendingActions();
    stopListen(chatListener);
    stopListen(presenceListener);
    stopListen(statusListenerService);
    stopListen(notificationsListenerService);
    if (cacheService) cacheService->removeAllCachedObjects();
    clearCookies();
    if (notificationsCounter) notificationsCounter->reset();
    if (notificationsStorageService) notificationsStorageService->reset();
    if (chatStorageService) {
        chatStorageService->stopListenEverything();
        chatStorageService->reset();
    }
}

void QVApplicationSetupServiceImplementation::sendDeviceInfo() {
    auto info = QVRequired(*this, deviceInfoService, "deviceInfoService").deviceInfo();
    QVRequired(*this, deviceInfoSender, "deviceInfoSender").sendDeviceInfo(info);
}

void QVApplicationSetupServiceImplementation::clearCookies() {
    const auto library = platform::ApplicationFolders::library();
    if (library.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(library / "Cookies", ignored);
}

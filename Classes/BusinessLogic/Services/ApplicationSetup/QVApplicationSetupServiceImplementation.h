#pragma once

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

#include <memory>

class QVApplicationStateListenerService;
class QVCacheService;
class QVChatListenerService;
class QVChatStorageService;
class QVDeviceInfoSenderService;
class QVDiscussPushActionHandlerService;
class QVDeviceInfoService;
class QVNotificationsCounterService;
class QVNotificationsListenerService;
class QVNotificationsStorageService;
class QVPresenceListenerService;
class QVPushNotificationsService;
class QVSearchService;
class QVSettingsStorageService;
class QVStatusListenerService;

// Starts at login what runs only while a member is signed in, and stops it at logout, each in a
// fixed order; at logout every storage of a member's data is told (QVSignOutObserver) before the
// cache is emptied. Holds no state of its own. Main thread only.
class QVApplicationSetupServiceImplementation final : public QVApplicationSetupService {
public:
    std::shared_ptr<QVApplicationStateListenerService> applicationStateListener;
    std::shared_ptr<QVNotificationsCounterService> notificationsCounter;
    std::shared_ptr<QVChatListenerService> chatListener;
    std::shared_ptr<QVPresenceListenerService> presenceListener;
    std::shared_ptr<QVStatusListenerService> statusListenerService;
    std::shared_ptr<QVNotificationsListenerService> notificationsListenerService;
    std::shared_ptr<QVPushNotificationsService> pushNotificationsService;
    std::shared_ptr<QVSettingsStorageService> settingsStorageService;
    std::shared_ptr<QVDeviceInfoService> deviceInfoService;
    std::shared_ptr<QVDeviceInfoSenderService> deviceInfoSender;
    std::shared_ptr<QVCacheService> cacheService;
    std::shared_ptr<QVNotificationsStorageService> notificationsStorageService;
    // Its last searches are the member's.
    std::shared_ptr<QVSearchService> searchService;
    std::shared_ptr<QVChatStorageService> chatStorageService;
    std::shared_ptr<QVDiscussPushActionHandlerService> discussPushActionHandler;

    void performLoginActions() override;
    void performLogoutActions() override;

private:
    void sendDeviceInfo();
    // Removes the web cookies kept under the Library folder; a failure is ignored.
    static void clearCookies();
    template <class Listener>
    void startListen(const std::shared_ptr<Listener>& listener, const char* name) const {
        QVRequired(*this, listener, name).startListen();
    }
    template <class Listener>
    void stopListen(const std::shared_ptr<Listener>& listener, const char* name) const {
        QVRequired(*this, listener, name).stopListen();
    }
};

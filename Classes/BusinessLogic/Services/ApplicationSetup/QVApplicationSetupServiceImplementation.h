#pragma once

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"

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
class QVSettingsStorageService;
class QVStatusListenerService;

// Starts at login what runs only while a member is signed in, and stops it at logout, each in a
// fixed order. Holds no state of its own. A collaborator of a subsystem not built yet may be
// absent: its step is then skipped. Main thread only.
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
    std::shared_ptr<QVChatStorageService> chatStorageService;
    std::shared_ptr<QVDiscussPushActionHandlerService> discussPushActionHandler;

    void performLoginActions() override;
    void performLogoutActions() override;

private:
    void sendDeviceInfo();
    // Removes the web cookies kept under the Library folder; a failure is ignored.
    static void clearCookies();
    template <class Listener> static void startListen(const std::shared_ptr<Listener>& listener) {
        if (listener) listener->startListen();
    }
    template <class Listener> static void stopListen(const std::shared_ptr<Listener>& listener) {
        if (listener) listener->stopListen();
    }
};

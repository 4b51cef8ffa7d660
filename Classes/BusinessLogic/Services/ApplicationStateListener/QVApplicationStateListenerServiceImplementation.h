#pragma once

#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerService.h"

#include <memory>
#include <vector>

namespace platform {
class NotificationObserver;
}
class QVApplicationState;
class QVApplicationStateStorageService;
class QVChatListenerService;
class QVLogger;
class QVNotificationsCounterService;
class QVPersistentStorage;
class QVPresenceListenerService;
class QVPushNotificationsService;
class QVStatusListenerService;

// The user-default key under which the member's acceptance of the push prompt is kept.
inline constexpr const char* QVPushNotificationsPermissionsKey = "aps_permissions";

// Pushes come through the gateway only while a member is signed in, has accepted the push prompt
// and the application is not active: resigning adds the subscription, becoming active removes
// it. Main thread only.
class QVApplicationStateListenerServiceImplementation final
    : public QVApplicationStateListenerService,
      public std::enable_shared_from_this<QVApplicationStateListenerServiceImplementation> {
public:
    std::shared_ptr<QVApplicationStateStorageService> applicationStateStorage;
    std::shared_ptr<QVPushNotificationsService> pushNotificationsService;
    std::shared_ptr<QVNotificationsCounterService> notificationsCounter;
    std::shared_ptr<QVPersistentStorage> persistentStorage;
    // The shared logger when nothing set one.
    std::shared_ptr<QVLogger> logger();
    void setLogger(std::shared_ptr<QVLogger> logger) { logger_ = std::move(logger); }
    // Set by the registry; not used here.
    std::shared_ptr<QVChatListenerService> chatListenerService;
    std::shared_ptr<QVPresenceListenerService> presenceListenerService;
    std::shared_ptr<QVStatusListenerService> statusListenerService;

    void configurate() override;
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(
        const std::string& deviceToken) override;
    void applicationDidFailToRegisterForRemoteNotificationsWithError(const QVError& error) override;
    void applicationDidReceiveRemoteNotification(const nlohmann::json& userInfo) override;
    void applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string& identifier, const nlohmann::json& userInfo,
        std::function<void()> completionHandler) override;
    void applicationBecomeAuthorized() override;
    void applicationBecomeUnauthorized() override;
    void applicationOpenedChatWithUniqueIDModally(const std::string& uniqueID,
                                                  bool modally) override;
    void applicationClosedActiveChatModal(bool modally) override;

private:
    void applicationWillResignActive();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();
    void applicationWillTerminate();
    void enablePushNotificationsReceiving();
    // "<handler> line <n> $ <handler>" into the crash reporter's log.
    static void breadcrumb(const char* handler, int line);
    QVApplicationState& state() const;
    QVPushNotificationsService& push() const;
    QVNotificationsCounterService& counter() const;

    std::shared_ptr<QVLogger> logger_;
    // Each ends its observation when the listener goes.
    std::vector<std::shared_ptr<platform::NotificationObserver>> observers_;
};

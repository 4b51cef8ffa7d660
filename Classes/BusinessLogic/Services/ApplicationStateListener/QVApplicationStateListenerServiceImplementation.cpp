/*
 * Translates application events into changes of the shared state and calls to the push service and
 * the notifications counter. Once configurate() has registered the observers, the private handlers
 * run on the system's notifications, while the public methods are called from outside. The
 * authorized flag links the two: login and logout set it, and the handlers for resigning and
 * becoming active read it before touching pushes or the counter.
 */
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerServiceImplementation.h"

#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageService.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterService.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsService.h"
#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"

// Falls back to the shared logger on first use and keeps it; a logger set earlier takes
// precedence.
std::shared_ptr<QVLogger> QVApplicationStateListenerServiceImplementation::logger() {
    if (!logger_) logger_ = QVLogger::sharedInstance();
    return logger_;
}

// Looked up anew on each call, so a state object replaced in the storage is picked up. The
// returned reference stays valid after the local pointer goes because the storage holds the object
// too.
QVApplicationState& QVApplicationStateListenerServiceImplementation::state() const {
    auto storage =
        QVRequired(*this, applicationStateStorage, "applicationStateStorage").applicationState();
    return QVRequired(*this, storage, "applicationState");
}

QVPushNotificationsService& QVApplicationStateListenerServiceImplementation::push() const {
    return QVRequired(*this, pushNotificationsService, "pushNotificationsService");
}

QVNotificationsCounterService& QVApplicationStateListenerServiceImplementation::counter() const {
    return QVRequired(*this, notificationsCounter, "notificationsCounter");
}

void QVApplicationStateListenerServiceImplementation::configurate() {
    using Handler = void (QVApplicationStateListenerServiceImplementation::*)();
    const std::pair<const char*, Handler> handlers[] = {
        {platform::UIApplicationWillResignActiveNotification,
         &QVApplicationStateListenerServiceImplementation::applicationWillResignActive},
        {platform::UIApplicationDidEnterBackgroundNotification,
         &QVApplicationStateListenerServiceImplementation::applicationDidEnterBackground},
        {platform::UIApplicationWillEnterForegroundNotification,
         &QVApplicationStateListenerServiceImplementation::applicationWillEnterForeground},
        {platform::UIApplicationDidBecomeActiveNotification,
         &QVApplicationStateListenerServiceImplementation::applicationDidBecomeActive},
        {platform::UIApplicationWillTerminateNotification,
         &QVApplicationStateListenerServiceImplementation::applicationWillTerminate},
    };
    // The observers hold the listener weakly, so they neither keep it alive nor call it once it is
    // gone. This needs an object already owned by a shared_ptr; otherwise the weak pointer is
    // empty and no handler ever runs.
    std::weak_ptr<QVApplicationStateListenerServiceImplementation> weak = weak_from_this();
    for (const auto& [name, handler] : handlers) {
        // Observers are added without clearing earlier ones, so a second configurate() would make
        // each handler run twice per notification.
        observers_.push_back(platform::NotificationCenter::defaultCenter().addObserver(
            name, nullptr, [weak, handler = handler](const platform::Notification&) {
                if (auto self = weak.lock()) ((*self).*handler)();
            }));
    }
    logger()->logEventWithName("App launched");
}

void QVApplicationStateListenerServiceImplementation::breadcrumb(const char* handler, int line) {
    const std::string name(handler);
    platform::CrashReporter::shared()->log(name + " line " + std::to_string(line) + " $ " + name);
}

void QVApplicationStateListenerServiceImplementation::applicationWillResignActive() {
    breadcrumb(__func__, __LINE__);
    if (state().authorized) enablePushNotificationsReceiving();
}

void QVApplicationStateListenerServiceImplementation::applicationDidEnterBackground() {
    breadcrumb(__func__, __LINE__);
    logger()->logEventWithName("App did enter background");
}

// Leaves only a breadcrumb; the refresh waits for applicationDidBecomeActive, which also runs
// after a launch.
void QVApplicationStateListenerServiceImplementation::applicationWillEnterForeground() {
    breadcrumb(__func__, __LINE__);
}

void QVApplicationStateListenerServiceImplementation::applicationDidBecomeActive() {
    breadcrumb(__func__, __LINE__);
    logger()->logEventWithName("App did become active");
    // Without a member there is no count to refresh and no push subscription to remove, so only
    // the log entries are made.
    if (!state().authorized) return;
    counter().refreshNotificationsCountFromServer();
    push().disablePushNotificationsReceiving();
}

void QVApplicationStateListenerServiceImplementation::applicationWillTerminate() {
    breadcrumb(__func__, __LINE__);
    logger()->logEventWithName("App will terminate");
    platform::ManagedObjectStore::cleanUp();
}

void QVApplicationStateListenerServiceImplementation::enablePushNotificationsReceiving() {
    auto permission = QVRequired(*this, persistentStorage, "persistentStorage")
                          .objectForKey(QVPushNotificationsPermissionsKey);
    // The stored value may be a boolean or a number: true and 1 count as accepted, while false, 0,
    // a missing value and a string such as "1" do not. The type is tested before each get, which
    // would throw on a mismatched type.
    const bool accepted =
        permission && ((permission->is_boolean() && permission->get<bool>()) ||
                       (permission->is_number() && permission->get<double>() != 0));
    if (accepted) push().enablePushNotificationsReceiving();
}

void QVApplicationStateListenerServiceImplementation::
    applicationDidRegisterForRemoteNotificationsWithDeviceToken(const std::string& deviceToken) {
    push().handlePushRegistrationWithToken(deviceToken);
}

void QVApplicationStateListenerServiceImplementation::
    applicationDidFailToRegisterForRemoteNotificationsWithError(const QVError& error) {
    push().handlePushRegistrationFailureWithError(error);
}

void QVApplicationStateListenerServiceImplementation::applicationDidReceiveRemoteNotification(
    const nlohmann::json& userInfo) {
    // The payload is copied into a shared, immutable object, so the push service can keep it after
    // the caller's reference has ended.
    push().handlePushNotification(std::make_shared<const nlohmann::json>(userInfo));
}

void QVApplicationStateListenerServiceImplementation::
    applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string& identifier, const nlohmann::json& userInfo,
        std::function<void()> completionHandler) {
    // The completion handler is passed on without being called here; from this point it is the
    // push service's to call.
    push().handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        identifier, userInfo, std::move(completionHandler));
}

void QVApplicationStateListenerServiceImplementation::applicationBecomeAuthorized() {
    // Set before the pending pushes are handled, so whatever they trigger already sees a signed-in
    // application.
    state().authorized = true;
    counter().refreshNotificationsCountFromServer();
    push().handlePendingPushNotifications();
}

void QVApplicationStateListenerServiceImplementation::applicationBecomeUnauthorized() {
    // Only the flag changes here. Unregistering from pushes and resetting the counter are separate
    // steps of the setup service's logout.
    state().authorized = false;
}

// Modal and ordinary chats have separate ids, so both can be open at once. With "a" opened
// normally and "b" modally, closing the modal one clears "b" and leaves "a" active.
void QVApplicationStateListenerServiceImplementation::applicationOpenedChatWithUniqueIDModally(
    const std::string& uniqueID, bool modally) {
    (modally ? state().activeModalChatID : state().activeChatID) = uniqueID;
}

void QVApplicationStateListenerServiceImplementation::applicationClosedActiveChatModal(
    bool modally) {
    (modally ? state().activeModalChatID : state().activeChatID).reset();
}

/*
 * Declares the push notification service with its injected collaborators, its category keys and
 * the state it keeps between calls: the listeners, an optional device token, one pending
 * notification and three flags. Registration results and incoming payloads enter through the
 * handle methods, while the const accessors let callers read the token, one flag and the held
 * notification without changing them. The class derives from enable_shared_from_this, so an
 * instance has to be owned by a shared_ptr before shared_from_this can work on it.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
// The forward declaration is enough for the return type below; code that calls
// userNotificationsCategories needs the full definition.
struct UserNotificationCategory;
}
class QVApplicationStateStorageService;
class QVPubNubService;
class QVPushActionsHandlerService;

// The action identifier arrives as a std::string, so comparing it with one of these keys compares
// text; == between two const char* would compare addresses.
inline constexpr const char* QVBookmarkActionKey = "bookmark_action";
inline constexpr const char* QVDiscussActionKey = "discuss_action";
inline constexpr const char* QVAllActionsCategoryKey = "bookmark_discuss";
inline constexpr const char* QVBookmarkActionCategoryKey = "bookmark";
inline constexpr const char* QVDiscussActionCategoryKey = "discuss";

// The device token sits on the gateway of "notifications" from each enable to the next disable;
// every enable sends it again. One push is held while nobody can take it; sign-out drops it with
// the token, so nothing of the member who left reaches the next. The console hears the token's
// length, never the token. Main thread only.
class QVPushNotificationsServiceImplementation final
    : public QVBaseService,
      public QVPushNotificationsService,
      public std::enable_shared_from_this<QVPushNotificationsServiceImplementation> {
public:
    // These collaborators are null in a new instance and are set from outside.
    std::shared_ptr<QVPubNubService> pubNubService;
    std::shared_ptr<QVApplicationStateStorageService> applicationStateStorage;
    std::shared_ptr<QVPushActionsHandlerService> pushActionsHandler;

    bool isRegisteredForPushNotifications() const override;
    std::shared_ptr<QVPushNotificationsListener>
    addPushNotificationsWithHandler(Handler handler) override;
    void unsubscribe(const std::shared_ptr<QVPushNotificationsListener>& listener) override;
    void registerForPushNotifications() override;
    // The payload is shared and const, so it can be kept past the call without a copy; the action
    // handler below gets a plain reference and has to copy what it needs later.
    void handlePushNotification(const std::shared_ptr<const nlohmann::json>& payload) override;
    void handlePendingPushNotifications() override;
    void handlePushRegistrationWithToken(const std::string& deviceToken) override;
    void handlePushRegistrationFailureWithError(const QVError& error) override;
    void handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string& identifier, const nlohmann::json& payload,
        std::function<void()> completionHandler) override;
    void enablePushNotificationsReceiving() override;
    void disablePushNotificationsReceiving() override;
    void unregisterFromPushNotifications() override;

    static std::vector<platform::UserNotificationCategory> userNotificationsCategories();

    // Returns a reference to the member: copy it if it must survive a change of the token or the
    // end of the service.
    const std::optional<std::string>& token() const { return token_; }
    bool didRegisterForPushNotifications() const { return didRegisterForPushNotifications_; }
    const std::shared_ptr<QVPushNotification>& pendingPushNotification() const {
        return pendingPushNotification_;
    }

private:
    void sendDeviceTokenIfNeeded();
    void handlePushNotificationIgnoringApplicationState(const nlohmann::json& payload,
                                                        bool ignoringApplicationState);
    bool isAuthorized() const;

    // Strong references: a listener stays alive while it is in this list, even when the caller has
    // let go of its own pointer.
    std::vector<std::shared_ptr<QVPushNotificationsListener>> listeners_;
    std::optional<std::string> token_;
    bool didRegisterForPushNotifications_ = false;
    bool didRegisterForPubnubPushNotifications_ = false;
    bool willSendDeviceToken_ = false;
    std::shared_ptr<QVPushNotification> pendingPushNotification_;
};

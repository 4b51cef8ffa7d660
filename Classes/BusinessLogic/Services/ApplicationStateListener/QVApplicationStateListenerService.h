#pragma once

#include "Platform/Foundation/QVError.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

// Follows the application's life, keeps the shared application state and decides when pushes
// come through the push gateway. Main thread only.
class QVApplicationStateListenerService {
public:
    virtual ~QVApplicationStateListenerService() = default;

    // Starts observing the application and logs "App launched".
    virtual void configurate() = 0;
    // The device token as raw bytes.
    virtual void
    applicationDidRegisterForRemoteNotificationsWithDeviceToken(const std::string& deviceToken) = 0;
    virtual void
    applicationDidFailToRegisterForRemoteNotificationsWithError(const QVError& error) = 0;
    virtual void applicationDidReceiveRemoteNotification(const nlohmann::json& userInfo) = 0;
    virtual void applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string& identifier, const nlohmann::json& userInfo,
        std::function<void()> completionHandler) = 0;
    virtual void applicationBecomeAuthorized() = 0;
    virtual void applicationBecomeUnauthorized() = 0;
    virtual void applicationOpenedChatWithUniqueIDModally(const std::string& uniqueID,
                                                          bool modally) = 0;
    virtual void applicationClosedActiveChatModal(bool modally) = 0;
};

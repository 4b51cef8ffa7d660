#pragma once

#include "Platform/Device/LaunchOptions.h"
#include "Platform/Device/UserActivity.h"
#include "Platform/Device/UserNotificationSettings.h"
#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Application;
class Responder;

// What the application tells its delegate. Every callback is optional; those that answer have
// the answer the platform assumes when the delegate is silent. Main thread only.
class ApplicationDelegate {
public:
    using RestorationHandler = std::function<void(const std::vector<std::shared_ptr<Responder>>&)>;

    virtual ~ApplicationDelegate() = default;

    // False makes the platform skip opening the launch URL.
    virtual bool
    applicationDidFinishLaunchingWithOptions([[maybe_unused]] Application& application,
                                             [[maybe_unused]] const LaunchOptions& launchOptions) {
        return true;
    }
    virtual void applicationDidBecomeActive([[maybe_unused]] Application& application) {}
    virtual void applicationWillResignActive([[maybe_unused]] Application& application) {}
    virtual void applicationDidEnterBackground([[maybe_unused]] Application& application) {}
    virtual void applicationWillEnterForeground([[maybe_unused]] Application& application) {}
    virtual void applicationWillTerminate([[maybe_unused]] Application& application) {}

    // True when the application took the URL.
    virtual bool applicationOpenURLSourceApplicationAnnotation(
        [[maybe_unused]] Application& application, [[maybe_unused]] const URL& url,
        [[maybe_unused]] const std::string& sourceApplication,
        [[maybe_unused]] const std::any& annotation) {
        return false;
    }
    // True when the application continues the activity.
    virtual bool applicationContinueUserActivityRestorationHandler(
        [[maybe_unused]] Application& application,
        [[maybe_unused]] const UserActivity& userActivity,
        [[maybe_unused]] RestorationHandler restorationHandler) {
        return false;
    }

    virtual void applicationDidRegisterUserNotificationSettings(
        [[maybe_unused]] Application& application,
        [[maybe_unused]] const UserNotificationSettings& notificationSettings) {}
    // The device token as raw bytes.
    virtual void applicationDidRegisterForRemoteNotificationsWithDeviceToken(
        [[maybe_unused]] Application& application,
        [[maybe_unused]] const std::string& deviceToken) {}
    virtual void applicationDidFailToRegisterForRemoteNotificationsWithError(
        [[maybe_unused]] Application& application, [[maybe_unused]] const QVError& error) {}
    virtual void
    applicationDidReceiveRemoteNotification([[maybe_unused]] Application& application,
                                            [[maybe_unused]] const nlohmann::json& userInfo) {}
    // The completion handler must run once the action is done; a silent delegate runs it at once.
    virtual void applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
        [[maybe_unused]] Application& application, [[maybe_unused]] const std::string& identifier,
        [[maybe_unused]] const nlohmann::json& userInfo, std::function<void()> completionHandler) {
        if (completionHandler) completionHandler();
    }
};

} // namespace platform

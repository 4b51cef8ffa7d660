/*
 * Connects the platform's application events to the objects that act on them. The public shared
 * pointers are the whole state: QVApplicationContainer injects the properties, then stores the
 * window it has built. The callbacks read the collaborators on each call, so they stay unusable
 * until the injection has run.
 */
#pragma once

#include "Platform/Container/AssemblyClass.h"
#include "Platform/Device/ApplicationDelegate.h"

#include <memory>
#include <vector>

namespace platform {
// Forward declarations are enough for shared_ptr fields; code that calls into these types includes
// their headers itself.
class Window;
}
class QVApplicationConfigurator;
class QVApplicationStateListenerService;
class QVApplicationURLHandler;

// Hands every platform callback to the configurator, the URL handler or the state listener and
// does no work of its own. The container sets its collaborators before the launch.
class QVAppDelegate final : public platform::ApplicationDelegate {
public:
    // Empty until QVApplicationContainer::activate has shown the window, then a shared owner that
    // keeps it alive after that function returns.
    std::shared_ptr<platform::Window> window;
    // Needed at launch only, by the first callback below.
    std::shared_ptr<QVApplicationConfigurator> applicationConfigurator;
    // Serves both link callbacks, for user activities and for opened URLs.
    std::shared_ptr<QVApplicationURLHandler> applicationURLHandler;
    // Serves all four remote notification callbacks, from registration to actions.
    std::shared_ptr<QVApplicationStateListenerService> applicationStateListener;

    // Every assembly the container activates at start, the service registry among them.
    static std::vector<platform::AssemblyClass> initialAssemblies();

    bool
    applicationDidFinishLaunchingWithOptions(platform::Application& application,
                                             const platform::LaunchOptions& launchOptions) override;
    bool applicationContinueUserActivityRestorationHandler(
        platform::Application& application, const platform::UserActivity& userActivity,
        RestorationHandler restorationHandler) override;
    bool applicationOpenURLSourceApplicationAnnotation(platform::Application& application,
                                                       const platform::URL& url,
                                                       const std::string& sourceApplication,
                                                       const std::any& annotation) override;
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(
        platform::Application& application, const std::string& deviceToken) override;
    void
    applicationDidFailToRegisterForRemoteNotificationsWithError(platform::Application& application,
                                                                const QVError& error) override;
    void applicationDidReceiveRemoteNotification(platform::Application& application,
                                                 const nlohmann::json& userInfo) override;
    void applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
        platform::Application& application, const std::string& identifier,
        const nlohmann::json& userInfo, std::function<void()> completionHandler) override;
};

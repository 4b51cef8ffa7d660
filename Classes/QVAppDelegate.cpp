/*
 * Routes launch, link and push notification events to three injected collaborators. Each callback
 * fetches its collaborator through QVRequired at the moment of use, passing the field's name
 * along, so nothing is cached between calls. The fields must be filled before the first event
 * arrives; QVApplicationContainer::activate does this after building a container from
 * initialAssemblies.
 */
#include "Classes/QVAppDelegate.h"

#include "Classes/BusinessLogic/QVAppDelegateAssembly.h"
#include "Classes/BusinessLogic/QVApplicationConfigurator.h"
#include "Classes/BusinessLogic/QVApplicationURLHandler.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

// QVApplicationContainer puts these first and appends the screens' assemblies after them.
std::vector<platform::AssemblyClass> QVAppDelegate::initialAssemblies() {
    return {platform::AssemblyClass::of<QVServicesAssembly>(),
            platform::AssemblyClass::of<QVChatMessagesStorageServiceAssembly>(),
            platform::AssemblyClass::of<QVAppDelegateAssembly>()};
}

bool QVAppDelegate::applicationDidFinishLaunchingWithOptions(
    platform::Application& application, const platform::LaunchOptions& launchOptions) {
    QVRequired(*this, applicationConfigurator, "applicationConfigurator")
        .configureApplicationWithLaunchOptions(application, launchOptions);
    // The launch is reported as successful whatever the configurator did, since no result of its
    // work is read here.
    return true;
}

bool QVAppDelegate::applicationContinueUserActivityRestorationHandler(
    platform::Application& application, const platform::UserActivity& userActivity,
    RestorationHandler restorationHandler) {
    // The handler's answer goes back to the platform unchanged, so the URL handler alone decides
    // whether an activity counts as handled.
    return QVRequired(*this, applicationURLHandler, "applicationURLHandler")
        .applicationContinueUserActivityRestorationHandler(application, userActivity,
                                                           restorationHandler);
}

bool QVAppDelegate::applicationOpenURLSourceApplicationAnnotation(
    platform::Application& application, const platform::URL& url,
    const std::string& sourceApplication, const std::any& annotation) {
    // Opened URLs follow the same rule as user activities: the returned bool is the handler's own.
    return QVRequired(*this, applicationURLHandler, "applicationURLHandler")
        .applicationOpenURLSourceApplicationAnnotation(application, url, sourceApplication,
                                                       annotation);
}

void QVAppDelegate::applicationDidRegisterForRemoteNotificationsWithDeviceToken(
    platform::Application&, const std::string& deviceToken) {
    // The application argument is dropped here and in the other notification callbacks, so the
    // listener works from the payload alone.
    QVRequired(*this, applicationStateListener, "applicationStateListener")
        .applicationDidRegisterForRemoteNotificationsWithDeviceToken(deviceToken);
}

void QVAppDelegate::applicationDidFailToRegisterForRemoteNotificationsWithError(
    platform::Application&, const QVError& error) {
    QVRequired(*this, applicationStateListener, "applicationStateListener")
        .applicationDidFailToRegisterForRemoteNotificationsWithError(error);
}

void QVAppDelegate::applicationDidReceiveRemoteNotification(platform::Application&,
                                                            const nlohmann::json& userInfo) {
    QVRequired(*this, applicationStateListener, "applicationStateListener")
        .applicationDidReceiveRemoteNotification(userInfo);
}

void QVAppDelegate::applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
    platform::Application&, const std::string& identifier, const nlohmann::json& userInfo,
    std::function<void()> completionHandler) {
    // The completion handler is moved into the listener and must not be used here afterwards; the
    // duty to call it passes on with it.
    QVRequired(*this, applicationStateListener, "applicationStateListener")
        .applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
            identifier, userInfo, std::move(completionHandler));
}

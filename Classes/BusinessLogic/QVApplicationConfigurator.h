#pragma once

#include "Platform/Device/LaunchOptions.h"

#include <memory>

namespace platform {
class Application;
}
class QVApplicationStateListenerService;
class QVBookmarkPushActionHandlerService;
class QVDiscussPushActionHandlerService;
class QVLinkService;
class QVPushNotificationsService;
class QVSessionStorage;

// The store file that remembers which address-book contacts were uploaded for which member.
inline constexpr const char* kQVCoreDataStoreName = "Quovana.sqlite";

// Runs the launch sequence once, each step after the one before has returned. Main thread only.
class QVApplicationConfigurator {
public:
    std::shared_ptr<QVPushNotificationsService> pushNotificationsService;
    std::shared_ptr<QVLinkService> linkService;
    std::shared_ptr<QVApplicationStateListenerService> applicationStateListener;
    std::shared_ptr<QVBookmarkPushActionHandlerService> bookmarkPushActionHandler;
    std::shared_ptr<QVDiscussPushActionHandlerService> discussPushActionHandler;
    // The feedback mail carries the signed-in member's session.
    std::shared_ptr<QVSessionStorage> sessionStorage;

    bool configureApplicationWithLaunchOptions(platform::Application& application,
                                               const platform::LaunchOptions& launchOptions);

private:
    static void configureCoreData();
    static void startCrashReporter();
    static void configureGoogleServices();
    void startListenPushActions();
};

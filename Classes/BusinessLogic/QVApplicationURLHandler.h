#pragma once

#include "Platform/Device/ApplicationDelegate.h"

#include <any>
#include <memory>
#include <string>

class QVLinkService;

// Decides who gets an opened URL or a universal link: Google sign-in first, then the application's
// URL router. Main thread only.
class QVApplicationURLHandler {
public:
    std::shared_ptr<QVLinkService> linkService;

    // The router's answer for the activity's web page URL; the restoration handler is never
    // called.
    bool applicationContinueUserActivityRestorationHandler(
        platform::Application& application, const platform::UserActivity& userActivity,
        const platform::ApplicationDelegate::RestorationHandler& restorationHandler);
    bool applicationOpenURLSourceApplicationAnnotation(platform::Application& application,
                                                       const platform::URL& url,
                                                       const std::string& sourceApplication,
                                                       const std::any& annotation);
};

/*
 * Routes opened URLs and continued user activities to the link service. A plain URL open is first
 * offered to the shared Google sign-in configuration, while a user activity skips that step.
 */
#include "Classes/BusinessLogic/QVApplicationURLHandler.h"

#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/SDK/GoogleSignInConfiguration.h"

bool QVApplicationURLHandler::applicationContinueUserActivityRestorationHandler(
    platform::Application&, const platform::UserActivity& userActivity,
    const platform::ApplicationDelegate::RestorationHandler&) {
    return QVRequired(*this, linkService, "linkService").handleURL(userActivity.webpageURL);
}

bool QVApplicationURLHandler::applicationOpenURLSourceApplicationAnnotation(
    platform::Application&, const platform::URL& url, const std::string& sourceApplication,
    const std::any& annotation) {
    // A true answer ends the handling, so the router sees just the URLs Google sign-in declined,
    // and linkService is not required for the others.
    if (platform::GoogleSignInConfiguration::shared()->handleURLSourceApplicationAnnotation(
            url, sourceApplication, annotation)) {
        return true;
    }
    return QVRequired(*this, linkService, "linkService").handleURL(url);
}

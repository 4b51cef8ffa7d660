#pragma once

#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <memory>
#include <vector>

namespace platform {
class TransitionHandler;
}

// Landing's ways out, all by segue from its screen. Holds the screen weakly: once it is gone,
// nothing opens. Main thread only.
class QVLandingRouter final : public QVLandingRouterInput {
public:
    static constexpr const char* QVLandingRouterShowFeedMainSegueIdentifier = "show_feed_main";
    static constexpr const char* QVLandingRouterShowFeedMainAnimatedSegueIdentifier =
        "show_feed_main_animated";
    static constexpr const char* QVLandingRouterShowEmailLoginSegueIdentifier = "show_email_login";
    static constexpr const char* QVLandingRouterShowGoogleLoginSegueIdentifier =
        "show_google_login_wizard";
    static constexpr const char* QVLandingRouterShowWebViewSegueIdentifier = "show_webview_module";

    // Every way out this router may take, for the route test.
    static std::vector<QVRouteDestination> destinations();

    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void openFeedModuleAnimated(bool animated) override;
    void openJoinWithEmailModule() override;
    void openJoinWithGoogleModule() override;
    void openExternalResourceURLTitle(const platform::URL& url, const std::string& title) override;
};

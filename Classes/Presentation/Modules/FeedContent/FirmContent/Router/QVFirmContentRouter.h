#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Router/QVFirmContentRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <vector>

// The firm page's router.
class QVFirmContentRouter final : public QVFeedContentBaseRouter,
                                  public virtual QVFirmContentRouterInput {
public:
    static constexpr const char* QVFirmContentRouterShowWebviewSegueIdentifier = "show_webview";

    static std::vector<QVRouteDestination> destinations();

    // Only web pages reach the in-app browser: the server's address could name any scheme.
    void showWebViewWithSourceURL(const platform::URL& url) override;
    static bool isWebPageURL(const platform::URL& url);
};

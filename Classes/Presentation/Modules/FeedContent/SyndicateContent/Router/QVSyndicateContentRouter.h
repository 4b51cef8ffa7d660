#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Router/QVSyndicateContentRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <vector>

// The syndicate page's router.
class QVSyndicateContentRouter final : public QVFeedContentBaseRouter,
                                       public virtual QVSyndicateContentRouterInput {
public:
    static constexpr const char* QVSyndicateContentRouterShowWebViewSegueIdentifier =
        "show_webview";

    static std::vector<QVRouteDestination> destinations();

    // Only web pages reach the in-app browser: a document's address could name any scheme.
    void showWebViewWithURL(const platform::URL& url) override;
    static bool isWebPageURL(const platform::URL& url);
};

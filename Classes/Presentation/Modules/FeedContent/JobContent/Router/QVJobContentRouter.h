#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Router/QVJobContentRouterInput.h"

#include <vector>

struct QVRouteDestination;

// The job page's router: the firm's page, and the announcement's source in the in-app web page.
class QVJobContentRouter final : public QVFeedContentBaseRouter,
                                 public virtual QVJobContentRouterInput {
public:
    static constexpr const char* kShowWebViewSegueIdentifier = "show_webview";

    using QVFeedContentBaseRouter::showFirm;
    // A firm the pager has no page for opens nothing.
    void showFirm(const std::shared_ptr<QVFirm>& firm) override;
    void showWebViewWithURL(const platform::URL& url) override;

    static std::vector<QVRouteDestination> destinations();
};

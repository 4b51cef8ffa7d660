#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/WebViewContent/Router/QVWebViewContentRouterInput.h"

#include <vector>

struct QVRouteDestination;

// The in-app web page's router: only the system browser.
class QVWebViewContentRouter final : public QVFeedContentBaseRouter,
                                     public virtual QVWebViewContentRouterInput {
public:
    static std::vector<QVRouteDestination> destinations() { return {}; }
};

#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/WebViewContent/Router/QVWebViewContentRouterInput.h"

// The in-app web page's router: the system browser and the pages every page may open.
class QVWebViewContentRouter final : public QVFeedContentBaseRouter,
                                     public virtual QVWebViewContentRouterInput {};

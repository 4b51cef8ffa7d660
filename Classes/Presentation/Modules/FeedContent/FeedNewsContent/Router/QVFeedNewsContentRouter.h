#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Router/QVFeedNewsContentRouterInput.h"

// The news page's router.
class QVFeedNewsContentRouter final : public QVFeedContentBaseRouter,
                                      public virtual QVFeedNewsContentRouterInput {};

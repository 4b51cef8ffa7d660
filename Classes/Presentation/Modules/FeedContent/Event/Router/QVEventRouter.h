#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Router/QVEventRouterInput.h"

// The event page's router.
class QVEventRouter final : public QVFeedContentBaseRouter, public virtual QVEventRouterInput {};

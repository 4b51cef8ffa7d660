#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"

// The event page leads where every content page leads.
class QVEventRouterInput : public virtual QVFeedContentRouterInput {};

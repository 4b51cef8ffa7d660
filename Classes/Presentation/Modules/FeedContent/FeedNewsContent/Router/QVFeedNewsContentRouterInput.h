#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"

// The news page leads where every content page leads.
class QVFeedNewsContentRouterInput : public virtual QVFeedContentRouterInput {};

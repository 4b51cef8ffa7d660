#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"

// The in-app web page hands its address to the system browser through the content pages' rule.
class QVWebViewContentRouterInput : public virtual QVFeedContentRouterInput {};

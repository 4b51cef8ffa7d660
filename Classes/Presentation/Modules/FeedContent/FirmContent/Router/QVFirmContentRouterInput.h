#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"
#include "Platform/Foundation/URL.h"

// Where the firm page leads besides every page's destinations.
class QVFirmContentRouterInput : public virtual QVFeedContentRouterInput {
public:
    virtual void showWebViewWithSourceURL(const platform::URL& url) = 0;
};

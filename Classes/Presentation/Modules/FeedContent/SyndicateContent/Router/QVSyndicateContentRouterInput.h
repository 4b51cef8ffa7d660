#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"
#include "Platform/Foundation/URL.h"

// Where the syndicate page leads besides every page's ways: a document in the in-app browser.
class QVSyndicateContentRouterInput : public virtual QVFeedContentRouterInput {
public:
    virtual void showWebViewWithURL(const platform::URL& url) = 0;
};

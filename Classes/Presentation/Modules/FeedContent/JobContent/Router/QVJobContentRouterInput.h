#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"
#include "Platform/Foundation/URL.h"

#include <memory>

class QVFirm;

// Where the job page leads besides every content page's ways.
class QVJobContentRouterInput : public virtual QVFeedContentRouterInput {
public:
    using QVFeedContentRouterInput::showFirm;
    virtual void showFirm(const std::shared_ptr<QVFirm>& firm) = 0;
    virtual void showWebViewWithURL(const platform::URL& url) = 0;
};

/*
 * Adds the show-more and play buttons and the arrival of either half to the web content and feed
 * presenter interfaces, so one object can answer for all of them.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"
#include "Classes/Presentation/Modules/FeedContent/WebViewContent/QVWebViewContentViewOutput.h"

// The events of the news page.
class QVFeedNewsContentViewOutput : public virtual QVWebViewContentViewOutput,
                                    public virtual QVFeedContentPresenterInput {
public:
    virtual void didTriggerShowMoreButton() = 0;
    virtual void didTriggerPlayButton() = 0;
    virtual void didTriggerPreviewDidAppearEvent() = 0;
    virtual void didTriggerWebViewDidAppearEvent() = 0;
};

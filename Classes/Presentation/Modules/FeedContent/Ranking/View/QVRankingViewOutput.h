#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"

// The events of the ranking page.
class QVRankingViewOutput : public virtual QVFeedContentPresenterInput {
public:
    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerInitialViewWillAppearEvent() = 0;
};

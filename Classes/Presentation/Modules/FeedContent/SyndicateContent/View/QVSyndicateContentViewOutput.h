/*
 * Carries lifecycle events and the request tap from the page to its presenter; the ready event
 * comes before the initial appearance.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"

// The events of the syndicate page.
class QVSyndicateContentViewOutput : public virtual QVFeedContentPresenterInput {
public:
    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerInitialViewWillAppearEvent() = 0;
    virtual void didSelectRequestButton() = 0;
};

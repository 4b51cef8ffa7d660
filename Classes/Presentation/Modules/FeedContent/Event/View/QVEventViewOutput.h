/*
 * Declares the events the event page reports besides the base's; none of the five carries data, so
 * the receiver has to know which event is shown.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"

// The events of the event page.
class QVEventViewOutput : public virtual QVFeedContentPresenterInput {
public:
    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerInitialViewWillAppearEvent() = 0;
    virtual void didTriggerInvitationEvent() = 0;
    virtual void didTriggerRSVPEvent() = 0;
    virtual void didTriggerRSVPCancelEvent() = 0;
};

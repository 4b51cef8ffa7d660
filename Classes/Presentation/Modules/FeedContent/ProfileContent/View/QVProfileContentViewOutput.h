/*
 * Declares what the profile page reports to its presenter: two events from the view's start and
 * two from taps in its rows.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"

#include <memory>

class QVProfileAction;

// The events of the profile page.
class QVProfileContentViewOutput : public virtual QVFeedContentPresenterInput {
public:
    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerInitialViewWillAppearEvent() = 0;
    virtual void didTriggerShowFirmEvent() = 0;
    virtual void didTriggerAction(const std::shared_ptr<QVProfileAction>& action) = 0;
};

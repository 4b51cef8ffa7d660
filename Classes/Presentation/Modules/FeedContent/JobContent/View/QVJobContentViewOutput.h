/*
 * Receives the page's life cycle and taps; applying takes two events, the button first and then
 * the consent given in the alert.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"

// The events of the job page.
class QVJobContentViewOutput : public virtual QVFeedContentPresenterInput {
public:
    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerInitialViewWillAppearEvent() = 0;
    virtual void didSelectFirm() = 0;
    virtual void didSelectSourceButton() = 0;
    virtual void didSelectApplyJobButton() = 0;
    virtual void didSelectAlertApplyJobButton() = 0;
};

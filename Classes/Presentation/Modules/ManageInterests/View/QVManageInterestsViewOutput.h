/*
 * Declares the view's side of a screen contract: lifecycle and button events, passed without
 * arguments for an implementer to act on.
 */
#pragma once

class QVManageInterestsViewOutput {
public:
    virtual ~QVManageInterestsViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewAppearEvent() = 0;
    virtual void didTriggerSkipEvent() = 0;
    virtual void didTriggerNextStepEvent() = 0;
    virtual void didTriggerCancelEvent() = 0;
    virtual void didTriggerDoneEvent() = 0;
};

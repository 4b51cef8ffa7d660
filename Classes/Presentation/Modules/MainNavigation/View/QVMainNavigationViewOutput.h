#pragma once

// What the root navigation's view reports.
class QVMainNavigationViewOutput {
public:
    virtual ~QVMainNavigationViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didPressUpdateButton() = 0;
    virtual void didPressUpdateLaterButton() = 0;
};

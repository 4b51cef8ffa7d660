/*
 * Carries the e-mail page's life-cycle events and button presses to its presenter, with the
 * address as typed.
 */
#pragma once

#include <string>

class QVLoginEmailViewOutput {
public:
    virtual ~QVLoginEmailViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void didPressCloseButton() = 0;
    virtual void didPressNextButtonWithEmail(const std::string& email) = 0;
};

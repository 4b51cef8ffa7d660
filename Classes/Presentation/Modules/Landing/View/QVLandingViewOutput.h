/*
 * Names the events landing reports: its views being ready, a tap on either join button, and a tap
 * on a link.
 */
#pragma once

#include "Platform/Foundation/URL.h"

#include <string>

// What the member does on landing.
class QVLandingViewOutput {
public:
    virtual ~QVLandingViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerJoinWithEmailEvent() = 0;
    virtual void didTriggerJoinWithGoogleEvent() = 0;
    virtual void didTriggerURLWithTitle(const platform::URL& url, const std::string& title) = 0;
};

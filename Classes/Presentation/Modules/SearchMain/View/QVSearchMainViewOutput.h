/*
 * Callbacks through which the search screen reports its lifecycle, text edits and button presses
 * to whatever drives it; the interface keeps no state.
 */
#pragma once

#include <string>

class QVSearchMainViewOutput {
public:
    virtual ~QVSearchMainViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerDidAppearEvent() = 0;
    virtual void didTriggerPullToRefreshEvent() = 0;
    virtual void didPressCloseButton() = 0;
    virtual void didRequestSearchWithText(const std::string& text) = 0;
    virtual void didChangeText(const std::string& text) = 0;
    virtual void retryButtonPressed() = 0;
};

#pragma once

#include "Platform/UI/Point.h"
#include "Platform/UI/TouchSynthesizer.h"

#include <string>
#include <vector>

namespace endtoend {

// A member at the client in this process, as the front ends pass on a person's input: taps by
// point through the touch synthesizer, typing into the field being edited, and every wait a
// bounded run of the main loop. Each step answers what went wrong, or nothing. Main thread only.
class DeviceMember {
public:
    // From the landing page through the e-mail and password pages; the tab bar is then on its way.
    std::string signIn(const std::string& email, const std::string& password);
    // A first sign-in asks about notifications; a tap above the sheet closes it.
    std::string closeThePushPrompt();
    // Until the screen's text dump shows any of the texts.
    std::string waitToSeeAnyOf(const std::vector<std::string>& texts);
    // Until the screen's text dump no longer shows the text.
    std::string waitNotToSee(const std::string& text);
    // Taps the front-most view on screen that shows the text.
    std::string tap(const std::string& text);
    std::string tapAt(platform::Point point);
    std::string tapTheTextField();
    // Until a text field is being edited, as a screen that focuses one when it appears does.
    std::string waitToEdit();
    std::string type(const std::string& text);
    std::string pressReturn();

private:
    platform::TouchSynthesizer finger_;
};

} // namespace endtoend

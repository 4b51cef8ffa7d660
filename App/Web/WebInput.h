#pragma once

#include "Platform/UI/Point.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

class ConsoleFrontEnd;

namespace platform {
class TouchSynthesizer;
} // namespace platform

// What the browser front end's member does, done as a finger and the keyboard would, on the main
// thread. A click on the drawn keyboard types its key and a click on a drawn alert button taps
// that action, as on the device; anything else is a touch at that point of the screen. Each call
// answers the problem in words, or nothing when it was done.
class WebInput {
public:
    WebInput();
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    std::string tap(platform::Point point);
    // A finger put down at the first point, moved through the others and lifted at the last.
    std::string drag(const std::vector<platform::Point>& points);
    std::string type(const std::string& text);
    std::string pressReturn();
    std::string deleteBackward();
    // Leaves the screen on top: pops its navigation stack or dismisses it.
    std::string back();

private:
    std::unique_ptr<platform::TouchSynthesizer> touches_;
    std::ostringstream consoleOutput_;
    std::unique_ptr<ConsoleFrontEnd> console_;
};

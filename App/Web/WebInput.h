#pragma once

#include "Platform/UI/Point.h"
#include "Platform/UI/TextInput.h"

#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class ConsoleFrontEnd;

namespace platform {
class TouchSynthesizer;
} // namespace platform

// What the browser front end's member does, done as a finger and the keyboard would, on the main
// thread. A click on the drawn keyboard types its key and a click on a drawn alert button taps
// that action, as on the device; anything else is a touch at that point of the screen. The
// pointer's own presses, moves and releases are a finger's, as they happen, so a list follows it
// and glides on at its release speed; the wheel scrolls the list under the pointer. Each call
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
    // The arrow keys.
    std::string moveCaret(platform::TextInput::Direction direction);
    // Leaves the screen on top: pops its navigation stack or dismisses it.
    std::string back();

    // A finger as the pointer moves it. A press on the drawn keyboard or while an alert is up is
    // a tap at that point when it is released. `at` is when the page saw the step (milliseconds
    // on its own clock): the release speed follows the pointer's pace, not the pace at which the
    // steps reach a busy client.
    std::string touchDown(platform::Point point, std::optional<double> at = std::nullopt);
    struct Step {
        platform::Point point;
        std::optional<double> at;
    };
    // Steps of the pointer, oldest first, waiting to be shown a frame each, as the finger made
    // them: steps that reach the client together are not drawn as one jump.
    std::string touchMove(const std::vector<Step>& steps);
    // Takes the oldest waiting step, and those the client fell too far behind on, before a frame
    // is drawn; true while more wait.
    bool takeNextStep();
    // `heldStill`: the pointer rested before it was released, so the list stops where it is.
    std::string touchUp(platform::Point point, bool heldStill,
                        std::optional<double> at = std::nullopt);
    std::string touchCancel();
    // A wheel turned over a point, `delta` in points the content travels.
    std::string wheel(platform::Point point, platform::Point delta);

private:
    bool drawnControlsTakePoint(platform::Point point) const;
    std::optional<double> sinceDown(std::optional<double> at) const;
    void take(const Step& step);
    // Before a press, a release or a cancel, the steps that came before it.
    void takeEveryStep();

    std::unique_ptr<platform::TouchSynthesizer> touches_;
    std::ostringstream consoleOutput_;
    std::unique_ptr<ConsoleFrontEnd> console_;
    // Where a press that becomes a tap on release went down.
    std::optional<platform::Point> pressedForTap_;
    platform::Point lastPoint_;
    std::optional<double> downAt_;
    std::deque<Step> steps_;
};

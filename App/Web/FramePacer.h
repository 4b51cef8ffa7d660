#pragma once

#include "Platform/Foundation/QVDate.h"
#include "Platform/Foundation/RunLoop.h"

#include <functional>
#include <optional>

// Draws the screen for the browser front end when the client may have changed it: after the main
// loop ran anything, at most once a display frame. A loop that runs nothing draws nothing, and
// what runs on every display tick (a deceleration, a loader) shows at the tick's rate. A drawing
// that answers true has more to show a frame at a time (pointer steps that came together) and
// gets the next frame too. Create, use and destroy it on the main thread; it is the main loop's
// one activity observer while it lives.
class FramePacer {
public:
    static constexpr double kFrameInterval = 1.0 / 60;

    explicit FramePacer(std::function<bool()> draw);
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Draws at once (after an input), in place of a frame waiting to be drawn.
    void drawNow();

private:
    void loopRanWork();
    void draw();
    void scheduleFrame();

    std::function<bool()> draw_;
    std::optional<platform::RunLoop::TimerToken> pending_;
    std::optional<QVDate> lastFrame_;
    // The work the loop just reported was this pacer's own drawing.
    bool drew_ = false;
};

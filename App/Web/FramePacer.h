#pragma once

#include "Platform/Foundation/QVDate.h"
#include "Platform/Foundation/RunLoop.h"

#include <functional>
#include <optional>

// Draws the screen for the browser front end when the client may have changed it: after the main
// loop ran anything, at most once a display frame. A loop that runs nothing draws nothing, and
// what runs on every display tick (a deceleration, a loader) shows at the tick's rate. A drawing
// that has more to show a frame at a time (pointer steps that came together) gets the next frame
// too. Only frames that showed something new hold an input back: a pointer step that comes after
// a frame that changed nothing is drawn at once, not a display frame after it. While steps come,
// other work is drawn with the next one, or two display frames on when none comes. Create, use
// and destroy it on the main thread; it is the main loop's one activity observer while it lives.
class FramePacer {
public:
    static constexpr double kFrameInterval = 1.0 / 60;

    // What a drawing did.
    struct Drawn {
        // It showed something new.
        bool changed = true;
        // It has more to show, a frame at a time.
        bool more = false;
    };

    explicit FramePacer(std::function<Drawn()> draw);
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Draws at once (after an input), in place of a frame waiting to be drawn.
    void drawNow();
    // Draws an input that moves things (a pointer step, a wheel turn) a display frame after the
    // last frame that showed something new, or at once when that has passed.
    void drawInput();

private:
    void loopRanWork();
    void draw();
    // Draws `frames` display frames after `last`, or at once, unless a frame is due sooner.
    void scheduleFrameAfter(const std::optional<QVDate>& last, int frames);

    std::function<Drawn()> draw_;
    std::optional<platform::RunLoop::TimerToken> pending_;
    QVDate pendingDue_;
    std::optional<QVDate> lastFrame_;
    std::optional<QVDate> lastShown_;
    std::optional<QVDate> lastInput_;
    // The work the loop just reported was this pacer's own drawing.
    bool drew_ = false;
};

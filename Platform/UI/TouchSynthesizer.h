#pragma once

#include "Platform/Foundation/QVDate.h"
#include "Platform/UI/Point.h"
#include "Platform/UI/SwipeGestureRecognizerDirection.h"
#include "Platform/UI/TouchPhase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class TouchSequence;
class View;
class Window;

// Drives touches the way a finger would, for tests and the console. A touch-down hit-tests the
// visible windows from the top (a window that does not take the point lets it through) and
// delivers through a TouchSequence: gesture recognizers of the hit view and its ancestors first,
// then the nearest control (tracking: touch down, up inside, ...) or touch responder. Points are
// in screen coordinates. Several fingers move together, side by side kFingerSpacing apart around
// the point. Timestamps are synthesized, kStepInterval apart, so velocities are exact; timers
// (tap intervals, press durations) run on the clock. Main thread only.
class TouchSynthesizer {
public:
    static constexpr double kStepInterval = 1.0 / 60;
    static constexpr double kFingerSpacing = 20;
    static constexpr int kPanSteps = 10;
    static constexpr double kSwipeDistance = 100;

    // Every gesture answers false, having delivered nothing, when touches are ignored or no window
    // takes the point.
    bool tapView(const std::shared_ptr<View>& view, int64_t taps = 1, int64_t touches = 1);
    bool tapAtPoint(Point point, int64_t taps = 1, int64_t touches = 1);
    // Holds still for `duration`: a manual clock is advanced, else the main loop runs that long.
    bool longPressView(const std::shared_ptr<View>& view, double duration, int64_t touches = 1);
    bool longPressAtPoint(Point point, double duration, int64_t touches = 1);
    // Moves in kPanSteps steps and one last step that gives the release `velocity` (points per
    // second); a zero velocity holds still for one step before lifting. The last step covers
    // velocity x kStepInterval, so keep that below the distance travelled.
    bool panView(const std::shared_ptr<View>& view, Point translation, Point velocity = {},
                 int64_t touches = 1);
    bool pan(Point from, Point to, Point velocity = {}, int64_t touches = 1);
    // kSwipeDistance points from the view's centre in the (first) given direction.
    bool swipeView(const std::shared_ptr<View>& view, SwipeGestureRecognizerDirection direction,
                   int64_t touches = 1);

    // A mouse wheel turned over a point: the innermost scroll view under it that can move that
    // way takes the turn (`delta` in points of content travel). False when none can.
    bool scrollWheel(Point point, Point delta);

    // Step by step. A touch-down while touching lifts the earlier fingers first. A driver that
    // knows when a step happened (`sinceDown`, seconds after its touch-down, e.g. from a browser's
    // event times) passes it, so the release speed follows the finger rather than the pace at
    // which its steps arrive.
    bool touchDown(Point point, int64_t touches = 1, int64_t tapCount = 1);
    void touchMove(Point point, std::optional<double> sinceDown = std::nullopt);
    void touchUp(std::optional<double> sinceDown = std::nullopt);
    void touchCancel();
    bool isTouching() const { return sequence_ != nullptr; }

    // The centre of a view in screen coordinates.
    static Point screenPointOfViewCenter(const std::shared_ptr<View>& view);

private:
    void moveTouches(Point point, TouchPhase phase, std::optional<double> sinceDown = std::nullopt);
    Point screenPointOfFingers() const;
    double nextTimestamp();
    double timestampSinceDown(double sinceDown);

    std::shared_ptr<TouchSequence> sequence_;
    std::shared_ptr<Window> window_;
    std::vector<Point> offsets_;
    // Timestamps count from the synthesizer's first touch, so they stay exact.
    std::optional<QVDate> origin_;
    double lastTimestamp_ = 0;
    double downTimestamp_ = 0;
};

} // namespace platform

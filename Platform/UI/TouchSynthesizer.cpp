/*
 * Builds taps, presses, pans and swipes out of touchDown, touchMove and touchUp, which drive one
 * TouchSequence at a time. touchDown picks the window, places the fingers and starts the sequence;
 * later phases go through moveTouches, which relies on that window and those finger offsets until
 * Ended or Cancelled clears the sequence. Wheel turns create no touches and go straight to a
 * scroll view.
 */
#include "Platform/UI/TouchSynthesizer.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/ManualClock.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Touch.h"
#include "Platform/UI/TouchSequence.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

Point scaled(Point point, double factor) {
    return {point.x * factor, point.y * factor};
}

void holdStill(double seconds) {
    if (auto manual = std::dynamic_pointer_cast<ManualClock>(Clock::current())) {
        manual->advance(seconds);
        return;
    }
    // The condition is never true, so the run lasts until the timeout.
    RunLoop::main().runUntil([] { return false; }, seconds);
}

// Tests Right, Left, then Up, so Right combined with Up gives {100, 0}. Whatever matches none of
// them goes down; y grows downwards, hence the negative y for Up.
Point swipeVector(SwipeGestureRecognizerDirection direction) {
    using Direction = SwipeGestureRecognizerDirection;
    if (contains(direction, Direction::Right)) return {TouchSynthesizer::kSwipeDistance, 0};
    if (contains(direction, Direction::Left)) return {-TouchSynthesizer::kSwipeDistance, 0};
    if (contains(direction, Direction::Up)) return {0, -TouchSynthesizer::kSwipeDistance};
    return {0, TouchSynthesizer::kSwipeDistance};
}

} // namespace

bool TouchSynthesizer::tapView(const std::shared_ptr<View>& view, int64_t taps, int64_t touches) {
    return tapAtPoint(screenPointOfViewCenter(view), taps, touches);
}

bool TouchSynthesizer::tapAtPoint(Point point, int64_t taps, int64_t touches) {
    for (int64_t tap = 1; tap <= taps; ++tap) {
        // The loop counter doubles as the tap count: a double tap goes down with 1, then with 2.
        if (!touchDown(point, touches, tap)) return false;
        touchUp();
    }
    return true;
}

bool TouchSynthesizer::longPressView(const std::shared_ptr<View>& view, double duration,
                                     int64_t touches) {
    return longPressAtPoint(screenPointOfViewCenter(view), duration, touches);
}

bool TouchSynthesizer::longPressAtPoint(Point point, double duration, int64_t touches) {
    if (!touchDown(point, touches)) return false;
    holdStill(duration);
    touchUp();
    return true;
}

bool TouchSynthesizer::panView(const std::shared_ptr<View>& view, Point translation, Point velocity,
                               int64_t touches) {
    const Point from = screenPointOfViewCenter(view);
    return pan(from, from + translation, velocity, touches);
}

bool TouchSynthesizer::pan(Point from, Point to, Point velocity, int64_t touches) {
    if (!touchDown(from, touches)) return false;
    // Works back from the end so that the last move carries the velocity. For a pan from x 0 to
    // 100 at 600 points per second, the last step covers 600 / 60 = 10 points, so the ten steps
    // before it cover 90, 9 points each. With zero velocity this equals the end point and the last
    // move stays in place.
    const Point beforeLast = to - scaled(velocity, kStepInterval);
    for (int step = 1; step <= kPanSteps; ++step)
        touchMove(from + scaled(beforeLast - from, static_cast<double>(step) / kPanSteps));
    touchMove(to);
    touchUp();
    return true;
}

bool TouchSynthesizer::swipeView(const std::shared_ptr<View>& view,
                                 SwipeGestureRecognizerDirection direction, int64_t touches) {
    const Point travel = swipeVector(direction);
    // This velocity makes all eleven moves equal: 100 points over 11/60 of a second is about 545
    // points per second, so the last step covers about 9.1 points, as do the ten before it.
    return panView(view, travel, scaled(travel, 1 / (kStepInterval * (kPanSteps + 1))), touches);
}

bool TouchSynthesizer::scrollWheel(Point point, Point delta) {
    QV_ASSERT_MAIN_THREAD();
    auto& stack = WindowStack::shared();
    if (stack.isIgnoringInteractionEvents()) return false;
    const auto windows = stack.windows();
    std::shared_ptr<View> view;
    // Windows are tried from the end of the list, and hitTest gets the point relative to each
    // window's origin. The first hit ends the search, so scroll views in windows further down are
    // not tried.
    for (auto it = windows.rbegin(); it != windows.rend() && !view; ++it)
        view = (*it)->hitTest(point - (*it)->frame().origin);
    for (; view; view = view->superview()) {
        auto scrollView = std::dynamic_pointer_cast<ScrollView>(view);
        // A scroll view that cannot take the turn leaves it to the next one outwards.
        if (scrollView && scrollView->scrollByWheel(delta)) return true;
    }
    return false;
}

bool TouchSynthesizer::touchDown(Point point, int64_t touches, int64_t tapCount) {
    QV_ASSERT_MAIN_THREAD();
    // Done before the checks below, so a touch-down that is then refused has still lifted the
    // earlier fingers.
    if (sequence_) touchUp();
    auto& stack = WindowStack::shared();
    if (stack.isIgnoringInteractionEvents() || touches < 1) return false;
    const auto windows = stack.windows();
    std::shared_ptr<View> hitView;
    for (auto it = windows.rbegin(); it != windows.rend() && !hitView; ++it) {
        hitView = (*it)->hitTest(point - (*it)->frame().origin);
        if (hitView) window_ = *it;
    }
    if (!hitView) return false;

    offsets_.clear();
    std::vector<std::shared_ptr<Touch>> fingers;
    const double timestamp = nextTimestamp();
    downTimestamp_ = timestamp;
    const Point local = point - window_->frame().origin;
    for (int64_t finger = 0; finger < touches; ++finger) {
        // Centres the row of fingers on the point: two fingers sit at -10 and 10, three at -20, 0
        // and 20. Dividing by 2.0 keeps the half that an even number of fingers needs.
        const double offset = (static_cast<double>(finger) - (touches - 1) / 2.0) * kFingerSpacing;
        offsets_.push_back({offset, 0});
        fingers.push_back(std::make_shared<Touch>(window_, hitView, local + offsets_.back(),
                                                  timestamp, tapCount));
    }
    // Stored before Began is delivered, so isTouching already answers true inside the callbacks.
    sequence_ = TouchSequence::gather(std::move(fingers), hitView);
    sequence_->deliver(TouchPhase::Began);
    return true;
}

void TouchSynthesizer::touchMove(Point point, std::optional<double> sinceDown) {
    moveTouches(point, TouchPhase::Moved, sinceDown);
}

void TouchSynthesizer::touchUp(std::optional<double> sinceDown) {
    if (!sequence_) return;
    // Lifts the fingers where they are, so this final update has equal previous and current
    // locations.
    moveTouches(screenPointOfFingers(), TouchPhase::Ended, sinceDown);
}

void TouchSynthesizer::touchCancel() {
    if (!sequence_) return;
    moveTouches(screenPointOfFingers(), TouchPhase::Cancelled);
}

Point TouchSynthesizer::screenPointOfViewCenter(const std::shared_ptr<View>& view) {
    const Rect bounds = view->bounds();
    const Point center = view->convertPointToView({bounds.midX(), bounds.midY()}, nullptr);
    auto window = view->window();
    // The converted centre is relative to the window, so the window's origin is added to reach the
    // screen. A view without a window gets the centre unshifted.
    return window ? center + window->frame().origin : center;
}

// Reverses the placement made in touchDown: takes the first finger, removes its offset and adds
// the window's origin. Needs a live sequence, which both callers check.
Point TouchSynthesizer::screenPointOfFingers() const {
    return sequence_->touches().front()->locationInWindow() - offsets_.front() +
           window_->frame().origin;
}

void TouchSynthesizer::moveTouches(Point point, TouchPhase phase, std::optional<double> sinceDown) {
    QV_ASSERT_MAIN_THREAD();
    if (!sequence_) return;
    auto sequence = sequence_;
    const double timestamp = sinceDown ? timestampSinceDown(*sinceDown) : nextTimestamp();
    const Point local = point - window_->frame().origin;
    // All fingers move before anything is delivered, so a recognizer never sees some at the new
    // step and others at the old one.
    for (size_t finger = 0; finger < sequence->touches().size(); ++finger)
        sequence->touches()[finger]->update(phase, local + offsets_[finger], timestamp);
    // Cleared before delivery, so isTouching answers false while the last phase is handled; the
    // local reference keeps the sequence alive until finish.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) sequence_.reset();
    sequence->deliver(phase);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        sequence->finish();
        // A lifted finger keeps no window, and with it no screen, alive.
        window_.reset();
    }
}

double TouchSynthesizer::nextTimestamp() {
    const QVDate now = Clock::current()->now();
    if (!origin_) origin_ = now;
    const double elapsed = std::chrono::duration<double>(now - *origin_).count();
    // Follows the clock when it has moved on, else steps by kStepInterval. With a clock standing
    // still the first touch gets 1/60 and the next phase 2/60; if the clock advances 0.5 seconds
    // in between, that phase gets 0.5.
    lastTimestamp_ = std::max(elapsed, lastTimestamp_ + kStepInterval);
    return lastTimestamp_;
}

// Counts from the touch-down's own timestamp. After a touch-down at 2.0, a step at 0.05 gets 2.05,
// and a second step also reported at 0.05 gets 2.051.
double TouchSynthesizer::timestampSinceDown(double sinceDown) {
    // Times that stand still or run back (a driver's coarse clock) still move forward a little,
    // so no step divides by nothing.
    constexpr double kLeast = 1e-3;
    lastTimestamp_ = std::max(downTimestamp_ + sinceDown, lastTimestamp_ + kLeast);
    return lastTimestamp_;
}

} // namespace platform

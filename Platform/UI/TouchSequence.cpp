/*
 * Settles at touch-down who takes part in a group of touches, then hands them each phase.
 * Gathering climbs from the hit view twice: first to find the view that takes the touches, then to
 * collect recognizers, because the second climb filters by the control found in the first.
 * Recognizers hear a phase before the view does, so a cancelTouchView call made by one of them
 * already withholds that phase from the view.
 */
#include "Platform/UI/TouchSequence.h"

#include "Platform/UI/Control.h"
#include "Platform/UI/GestureRecognizer.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/Touch.h"
#include "Platform/UI/TouchResponder.h"

#include <algorithm>

namespace platform {

namespace {

uint64_t gNextIdentifier = 1;

bool isSingleTap(const std::shared_ptr<GestureRecognizer>& recognizer) {
    auto tap = std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer);
    return tap && tap->numberOfTapsRequired() == 1 && tap->numberOfTouchesRequired() == 1;
}

} // namespace

std::shared_ptr<TouchSequence> TouchSequence::gather(Touches touches,
                                                     const std::shared_ptr<View>& hitView) {
    std::shared_ptr<View> touchView;
    for (auto view = hitView; view && !touchView; view = view->superview()) {
        auto responder = std::dynamic_pointer_cast<TouchResponder>(view);
        if (std::dynamic_pointer_cast<Control>(view) || (responder && responder->acceptsTouches()))
            touchView = view;
    }
    auto control = std::dynamic_pointer_cast<Control>(touchView);
    // Clears just the local variable: the text field remains the touch view, but single-tap
    // recognizers above it are no longer filtered out.
    if (std::dynamic_pointer_cast<TextField>(control)) control.reset();

    std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
    for (auto view = hitView; view; view = view->superview()) {
        // True for strict ancestors of the control. Recognizers on the control itself, or on views
        // inside it that were hit, keep their single taps.
        const bool aboveControl =
            control && view != control && control->isDescendantOfView(view.get());
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (!recognizer->acceptsTouches()) continue;
            if (aboveControl && isSingleTap(recognizer)) continue;
            auto delegate = recognizer->delegate();
            // One refused touch excludes the recognizer from the whole sequence, since touches are
            // delivered as a group.
            if (delegate && !std::all_of(touches.begin(), touches.end(), [&](const auto& touch) {
                    return delegate->gestureRecognizerShouldReceiveTouch(recognizer, touch);
                }))
                continue;
            recognizers.push_back(recognizer);
        }
    }
    return std::make_shared<TouchSequence>(std::move(touches), std::move(recognizers),
                                           std::move(touchView));
}

TouchSequence::TouchSequence(Touches touches,
                             std::vector<std::shared_ptr<GestureRecognizer>> recognizers,
                             std::shared_ptr<View> touchView)
    : identifier_(gNextIdentifier++), touches_(std::move(touches)),
      recognizers_(std::move(recognizers)), touchView_(std::move(touchView)) {}

void TouchSequence::deliver(TouchPhase phase) {
    // Keeps the sequence alive until delivery ends, even if a callback makes its owner drop it.
    auto self = shared_from_this();
    // All recognizers join before the first one hears Began.
    if (phase == TouchPhase::Began) {
        for (const auto& recognizer : recognizers_)
            recognizer->joinSequence(self);
    }
    const auto recognizers = recognizers_;
    for (const auto& recognizer : recognizers)
        recognizer->deliver(phase, touches_);
    deliverToTouchView(phase);
}

void TouchSequence::deliverToTouchView(TouchPhase phase) {
    if (!touchView_ || touchViewCancelled_) return;
    // Set before the view is called, so a cancellation from inside its own Began handler still
    // reaches it.
    if (phase == TouchPhase::Began) touchViewBegan_ = true;
    if (auto control = std::dynamic_pointer_cast<Control>(touchView_)) {
        // Controls track the first finger alone; touch responders below receive the whole group.
        const Point point = touches_.front()->locationInView(control);
        switch (phase) {
        case TouchPhase::Began:
            control->beginTracking(point);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            control->continueTracking(point);
            break;
        case TouchPhase::Ended:
            control->endTracking(point);
            break;
        case TouchPhase::Cancelled:
            control->cancelTracking();
            break;
        }
        return;
    }
    auto responder = std::dynamic_pointer_cast<TouchResponder>(touchView_);
    if (!responder) return;
    switch (phase) {
    case TouchPhase::Began:
        responder->touchesBegan(touches_);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        responder->touchesMoved(touches_);
        break;
    case TouchPhase::Ended:
        responder->touchesEnded(touches_);
        break;
    case TouchPhase::Cancelled:
        responder->touchesCancelled(touches_);
        break;
    }
}

void TouchSequence::cancelTouchView() {
    if (touchViewCancelled_) return;
    // The flag is set after this call because deliverToTouchView returns early once it is set. If
    // a recognizer cancels during Began, the view has not begun yet and hears neither Began nor
    // Cancelled.
    if (touchViewBegan_) deliverToTouchView(TouchPhase::Cancelled);
    touchViewCancelled_ = true;
}

void TouchSequence::finish() {
    // Cleared first, so isLive already answers false inside sequenceDidFinish.
    live_ = false;
    const auto recognizers = recognizers_;
    for (const auto& recognizer : recognizers)
        recognizer->sequenceDidFinish();
}

} // namespace platform

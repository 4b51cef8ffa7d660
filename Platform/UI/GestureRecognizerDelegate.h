#pragma once

#include <memory>

namespace platform {

class GestureRecognizer;
class Touch;

// Lets an owner veto or combine gestures. Every answer defaults to the platform's.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;

    // Asked when the recognizer would leave the possible state; no makes it fail.
    virtual bool gestureRecognizerShouldBegin(
        [[maybe_unused]] const std::shared_ptr<GestureRecognizer>& gestureRecognizer) {
        return true;
    }
    // Two recognizers of one touch sequence may both recognize when either delegate says yes.
    virtual bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        [[maybe_unused]] const std::shared_ptr<GestureRecognizer>& gestureRecognizer,
        [[maybe_unused]] const std::shared_ptr<GestureRecognizer>& otherGestureRecognizer) {
        return false;
    }
    // Asked once per touch at touch-down; no keeps the whole touch from the recognizer.
    virtual bool gestureRecognizerShouldReceiveTouch(
        [[maybe_unused]] const std::shared_ptr<GestureRecognizer>& gestureRecognizer,
        [[maybe_unused]] const std::shared_ptr<Touch>& touch) {
        return true;
    }
};

} // namespace platform

#pragma once

#include "Platform/UI/Rect.h"

#include <cstdint>
#include <memory>

namespace platform {

class Responder;

// Keys of the keyboard notifications' userInfo besides the end frame (a Rect under
// UIKeyboardFrameEndUserInfoKey): the frame before, the animation's duration in seconds (double)
// and its curve (int64_t, the platform's keyboard curve 7).
inline constexpr const char* UIKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline constexpr const char* UIKeyboardAnimationDurationUserInfoKey =
    "UIKeyboardAnimationDurationUserInfoKey";
inline constexpr const char* UIKeyboardAnimationCurveUserInfoKey =
    "UIKeyboardAnimationCurveUserInfoKey";

// The on-screen keyboard. Text inputs call show() when they become first responder and hide()
// when they resign. Each show posts UIKeyboardWillShowNotification at once (again when another
// input takes over) and UIKeyboardDidShowNotification on the next main-queue turn; hide posts
// the will-hide and did-hide pair the same way, and nothing while the keyboard is down. A
// did-notification whose change was undone within the same turn is not posted. Frames are in
// screen coordinates: the keyboard rises from the bottom edge of the screen. Main thread only.
class KeyboardDriver {
public:
    static constexpr double kDefaultHeight = 216;
    static constexpr double kAnimationDuration = 0.25;
    static constexpr int64_t kAnimationCurve = 7;

    static KeyboardDriver& shared();

    void show(const std::shared_ptr<Responder>& responder);
    void hide();
    bool isVisible() const { return visible_; }
    // The responder the keyboard types into while it is shown.
    std::shared_ptr<Responder> responder() const { return responder_.lock(); }
    // Where the keyboard is now: on screen while shown, just below the screen otherwise.
    Rect frame() const;
    double height() const { return height_; }
    void setHeight(double height) { height_ = height; }
    // Down, default height, no responder, nothing posted (for tests).
    void reset();

private:
    KeyboardDriver() = default;

    Rect shownFrame() const;
    Rect hiddenFrame() const;
    void post(const char* name, const Rect& begin, const Rect& end) const;

    bool visible_ = false;
    double height_ = kDefaultHeight;
    // Where the keyboard went when it was last shown.
    Rect shownFrame_;
    std::weak_ptr<Responder> responder_;
    // Counts changes, so a did-notification whose change was undone in the same turn is dropped.
    uint64_t generation_ = 0;
};

} // namespace platform

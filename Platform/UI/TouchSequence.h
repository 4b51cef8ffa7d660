#pragma once

#include "Platform/UI/TouchPhase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class GestureRecognizer;
class Touch;
class View;

// The touches from the first finger down to the last one up, with what takes part in them: the
// gesture recognizers gathered at touch-down, hit view first, and the view the touches go to
// (the nearest control or touch responder). Delivered in that order: every recognizer, then the
// view, unless a recognized gesture took the touches away from it.
class TouchSequence : public std::enable_shared_from_this<TouchSequence> {
public:
    using Touches = std::vector<std::shared_ptr<Touch>>;

    // Gathers, from the hit view up to its window, the recognizers that take the touches (enabled,
    // not waiting, and agreed by their delegate) and the view they go to. A single-tap recognizer
    // above a control (a text field aside) leaves that control's tap to it, as on the platform.
    static std::shared_ptr<TouchSequence> gather(Touches touches,
                                                 const std::shared_ptr<View>& hitView);

    TouchSequence(Touches touches, std::vector<std::shared_ptr<GestureRecognizer>> recognizers,
                  std::shared_ptr<View> touchView);

    uint64_t identifier() const { return identifier_; }
    const Touches& touches() const { return touches_; }
    const std::vector<std::shared_ptr<GestureRecognizer>>& recognizers() const {
        return recognizers_;
    }
    std::shared_ptr<View> touchView() const { return touchView_; }
    bool isLive() const { return live_; }
    bool isTouchViewCancelled() const { return touchViewCancelled_; }

    void deliver(TouchPhase phase);
    // The touch view hears touchesCancelled once and nothing after.
    void cancelTouchView();
    // Ends the sequence: recognizers that reached a final state go back to possible.
    void finish();

private:
    void deliverToTouchView(TouchPhase phase);

    uint64_t identifier_;
    Touches touches_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    std::shared_ptr<View> touchView_;
    bool touchViewBegan_ = false;
    bool touchViewCancelled_ = false;
    bool live_ = true;
};

} // namespace platform

#pragma once

#include <memory>
#include <vector>

namespace platform {

class Touch;

// A view that handles raw touches itself (a text view's link taps, for instance). The touch
// synthesizer gives a touch sequence to the nearest control or accepting touch responder above the
// hit view, after the gesture recognizers have had it.
class TouchResponder {
public:
    using Touches = std::vector<std::shared_ptr<Touch>>;

    virtual ~TouchResponder() = default;

    // A responder that does not accept passes the touches on to the next one above it.
    virtual bool acceptsTouches() const { return true; }

    virtual void touchesBegan(const Touches& touches) = 0;
    virtual void touchesMoved(const Touches& touches) = 0;
    virtual void touchesEnded(const Touches& touches) = 0;
    virtual void touchesCancelled(const Touches& touches) = 0;
};

} // namespace platform

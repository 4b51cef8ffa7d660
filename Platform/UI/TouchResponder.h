#pragma once

#include <memory>
#include <vector>

namespace platform {

class Touch;

// A view that handles raw touches itself (a text view's link taps, for instance). The touch
// synthesizer gives a touch sequence to the nearest control or touch responder above the hit view,
// after the gesture recognizers have had it.
class TouchResponder {
public:
    using Touches = std::vector<std::shared_ptr<Touch>>;

    virtual ~TouchResponder() = default;

    virtual void touchesBegan(const Touches& touches) = 0;
    virtual void touchesMoved(const Touches& touches) = 0;
    virtual void touchesEnded(const Touches& touches) = 0;
    virtual void touchesCancelled(const Touches& touches) = 0;
};

} // namespace platform

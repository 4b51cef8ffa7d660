#pragma once

#include <memory>
#include <string>

namespace platform {

class Window;

// What a view tells the controller that owns it (the controller whose root view it is): the view
// calls these around its own layoutSubviews and when it moves between windows, and the controller
// follows the view in the responder chain when it is also a Responder.
class ViewDelegate {
public:
    virtual ~ViewDelegate() = default;

    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    // After the view's own willMoveToWindow / didMoveToWindow, before its subviews hear them.
    virtual void viewWillMoveToWindow([[maybe_unused]] const std::shared_ptr<Window>& newWindow) {}
    virtual void viewDidMoveToWindow() {}
    // Words about the owner that the screen dump adds to the view's line; empty for none.
    virtual std::string viewOwnerDescription() const { return {}; }
};

} // namespace platform

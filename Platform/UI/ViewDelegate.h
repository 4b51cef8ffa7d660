#pragma once

namespace platform {

// What a view tells the controller that owns it (the controller whose root view it is): the view
// calls these around its own layoutSubviews, and the controller follows the view in the
// responder chain when it is also a Responder.
class ViewDelegate {
public:
    virtual ~ViewDelegate() = default;

    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
};

} // namespace platform

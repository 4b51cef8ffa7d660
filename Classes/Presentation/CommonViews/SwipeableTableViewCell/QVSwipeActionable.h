#pragma once

#include <functional>

// A swipe action: what a tap on its button does.
class QVSwipeActionable {
public:
    using ActionHandler = std::function<void()>;

    virtual ~QVSwipeActionable() = default;

    virtual const ActionHandler& actionHandler() const = 0;
    virtual void setActionHandler(ActionHandler handler) = 0;
};

#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class InteractivePopGestureRecognizerDelegate;

// The edge swipe of a navigation controller. It starts with one target, the controller's own
// action that pops the top controller (animated); screens may remove every target and add their
// own. A swipe begins when the recognizer is enabled and its delegate (if any) agrees; without a
// delegate it begins only when there is a controller to pop back to. Targets are held weakly.
class InteractivePopGestureRecognizer
    : public std::enable_shared_from_this<InteractivePopGestureRecognizer> {
public:
    using Action = std::function<void(const std::shared_ptr<InteractivePopGestureRecognizer>&)>;

    explicit InteractivePopGestureRecognizer(std::function<bool()> canPop);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setDelegate(std::weak_ptr<InteractivePopGestureRecognizerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<InteractivePopGestureRecognizerDelegate> delegate() const {
        return delegate_.lock();
    }
    // An empty target: the action runs for as long as the recognizer lives.
    void addTarget(const std::shared_ptr<void>& target, Action action);
    // An empty target removes every target, the controller's own included.
    void removeTarget(const std::shared_ptr<void>& target);

    // A swipe from the left edge, as the touch synthesizer or the console makes it: true when it
    // began, after every live target's action has run.
    bool simulateEdgeSwipe();

private:
    struct Target {
        std::weak_ptr<void> target;
        const void* address;
        Action action;
    };

    std::function<bool()> canPop_;
    std::weak_ptr<InteractivePopGestureRecognizerDelegate> delegate_;
    std::vector<Target> targets_;
    bool enabled_ = true;
};

} // namespace platform

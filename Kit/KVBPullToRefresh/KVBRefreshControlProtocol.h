#pragma once

#include <functional>
#include <memory>

namespace platform {
class View;
} // namespace platform

class KVBRefreshControlDelegate;

// A loading control that the scroll view's refresh category attaches, places and drives: its view,
// its height (also what the content inset grows by while it loads), where it sits, how far a pull
// must go, and its loading and enabled states. Stopping goes through the delegate.
class KVBRefreshControlProtocol {
public:
    using ActionHandler = std::function<void()>;

    virtual ~KVBRefreshControlProtocol() = default;

    // 0 at rest, 1 at the activation distance, larger beyond.
    virtual void refreshControlShowWithProgress(double progress) = 0;
    virtual void startLoading() = 0;
    // Ask the delegate to stop the control, with or without animation.
    virtual void endLoading() = 0;
    virtual void endLoadingNow() = 0;

    // Runs once each time the control starts.
    virtual const ActionHandler& actionHandlerBlock() const = 0;
    virtual void setActionHandlerBlock(ActionHandler handler) = 0;
    virtual const std::shared_ptr<platform::View>& view() const = 0;
    virtual void setView(std::shared_ptr<platform::View> view) = 0;
    virtual double refreshControlHeight() const = 0;
    virtual void setRefreshControlHeight(double height) = 0;
    virtual double refreshControlInset() const = 0;
    virtual void setRefreshControlInset(double inset) = 0;
    virtual double refreshControlActivationInset() const = 0;
    virtual void setRefreshControlActivationInset(double inset) = 0;
    virtual bool isLoading() const = 0;
    virtual void setIsLoading(bool loading) = 0;
    // A disabled control never starts.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual std::shared_ptr<KVBRefreshControlDelegate> delegate() const = 0;
    virtual void setDelegate(std::weak_ptr<KVBRefreshControlDelegate> delegate) = 0;
};

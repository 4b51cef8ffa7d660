/*
 * Holds the state of a refresh control in plain fields behind the protocol's getters and setters.
 * The setters here only store: they redraw nothing and tell the delegate nothing, so a control
 * that must react to a change overrides the setter and calls this one first. The four operations
 * of the derived controls read and write this state.
 */
#pragma once

#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"

// The stored properties both refresh controls share: height and activation distance 60, enabled,
// not loading. The controls add their looks and the four operations.
class KVBBaseRefreshControl : public KVBRefreshControlProtocol {
public:
    static constexpr double kDefaultHeight = 60;

    const ActionHandler& actionHandlerBlock() const override { return actionHandlerBlock_; }
    void setActionHandlerBlock(ActionHandler handler) override {
        actionHandlerBlock_ = std::move(handler);
    }
    // Null until setView has been called; the derived controls call it in their constructors.
    const std::shared_ptr<platform::View>& view() const override { return view_; }
    void setView(std::shared_ptr<platform::View> view) override { view_ = std::move(view); }
    double refreshControlHeight() const override { return refreshControlHeight_; }
    void setRefreshControlHeight(double height) override { refreshControlHeight_ = height; }
    double refreshControlInset() const override { return refreshControlInset_; }
    void setRefreshControlInset(double inset) override { refreshControlInset_ = inset; }
    double refreshControlActivationInset() const override { return refreshControlActivationInset_; }
    void setRefreshControlActivationInset(double inset) override {
        refreshControlActivationInset_ = inset;
    }
    bool isLoading() const override { return isLoading_; }
    void setIsLoading(bool loading) override { isLoading_ = loading; }
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    // Null when no delegate was set or it has been destroyed, so callers test it. The returned
    // pointer keeps the delegate alive during the call.
    std::shared_ptr<KVBRefreshControlDelegate> delegate() const override {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<KVBRefreshControlDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }

private:
    ActionHandler actionHandlerBlock_;
    std::shared_ptr<platform::View> view_;
    double refreshControlHeight_ = kDefaultHeight;
    double refreshControlInset_ = 0;
    // Starts equal to the height but does not follow it: raising the height to 80 leaves this at
    // 60.
    double refreshControlActivationInset_ = kDefaultHeight;
    bool isLoading_ = false;
    bool enabled_ = true;
    std::weak_ptr<KVBRefreshControlDelegate> delegate_;
};

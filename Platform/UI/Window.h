#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {

class ViewController;

// A top-level view: the root of a view tree shown on screen. Windows start hidden; a visible
// window is part of the WindowStack, ordered by level. Its frame is in screen coordinates.
class Window : public View {
public:
    static constexpr double kLevelNormal = 0;
    static constexpr double kLevelStatusBar = 1000;
    static constexpr double kLevelAlert = 2000;

    // The main screen's bounds.
    Window();
    explicit Window(const Rect& frame);
    ~Window() override;

    std::shared_ptr<Window> window() const override;

    double windowLevel() const { return windowLevel_; }
    void setWindowLevel(double level) { windowLevel_ = level; }
    // Showing puts the window on top of the windows of its level.
    void setHidden(bool hidden) override;
    void makeKeyWindow();
    void makeKeyAndVisible();
    bool isKeyWindow() const;

    // The view that fills the window (the root controller's view).
    const std::shared_ptr<View>& rootView() const { return rootView_; }
    void setRootView(std::shared_ptr<View> view);
    // The controller whose view is the root view; it appears and disappears with the window.
    const std::shared_ptr<ViewController>& rootViewController() const {
        return rootViewController_;
    }
    void setRootViewController(std::shared_ptr<ViewController> controller);

    std::shared_ptr<Responder> firstResponder() const { return firstResponder_.lock(); }

    void layoutSubviews() override;
    std::string describe() const override;

private:
    friend class View;
    void setFirstResponder(const std::shared_ptr<Responder>& responder) {
        firstResponder_ = responder;
    }

    double windowLevel_ = kLevelNormal;
    std::shared_ptr<View> rootView_;
    std::shared_ptr<ViewController> rootViewController_;
    std::weak_ptr<Responder> firstResponder_;
};

} // namespace platform

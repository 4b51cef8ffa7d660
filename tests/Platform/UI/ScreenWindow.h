#pragma once

#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"

#include <memory>

namespace qvtest {

// A visible key window of 375 x 667 points at the screen's origin, with a plain root view, for
// the life of a test; it leaves the window stack when destroyed.
class ScreenWindow {
public:
    ScreenWindow()
        : window(std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667})),
          root(std::make_shared<platform::View>()) {
        window->setRootView(root);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~ScreenWindow() { window->setHidden(true); }
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    // A view of `frame` added to the root view.
    template <class T = platform::View> std::shared_ptr<T> add(const platform::Rect& frame) {
        auto view = std::make_shared<T>();
        view->setFrame(frame);
        root->addSubview(view);
        return view;
    }

    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::View> root;
};

} // namespace qvtest

/*
 * Checks how windows are stacked, which one is key, how ignoring touches nests, and how a window
 * sizes its root view. The stack tests work on the one WindowStack::shared(), so state would carry
 * from one to the next. The first expects no visible windows at its start, and each hides what it
 * showed or balances its calls before it ends.
 */
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::Rect;
using platform::View;
using platform::Window;
using platform::WindowStack;

namespace {

std::shared_ptr<Window> makeWindow(double level) {
    auto window = std::make_shared<Window>(Rect{0, 0, 375, 667});
    window->setWindowLevel(level);
    return window;
}

} // namespace

TEST(WindowStack, OrdersVisibleWindowsByLevelThenByShowing) {
    auto main = makeWindow(Window::kLevelNormal);
    auto alert = makeWindow(Window::kLevelAlert);
    auto banner = makeWindow(Window::kLevelStatusBar + 1);
    auto second = makeWindow(Window::kLevelNormal);
    EXPECT_TRUE(WindowStack::shared().windows().empty());

    // Shown in another order than the expected one: alert comes first here but last in the list,
    // because level counts before showing. main and second share a level and keep the order they
    // were shown in.
    alert->setHidden(false);
    banner->setHidden(false);
    main->makeKeyAndVisible();
    second->setHidden(false);
    using List = std::vector<std::shared_ptr<Window>>;
    EXPECT_EQ(WindowStack::shared().windows(), (List{main, second, banner, alert}));

    // Shown again, a window goes on top of its level.
    main->setHidden(true);
    main->setHidden(false);
    EXPECT_EQ(WindowStack::shared().windows(), (List{second, main, banner, alert}));

    // A window nobody keeps is gone, as on the device.
    banner.reset();
    // The lists compared above were temporaries, so the reset dropped the last strong reference:
    // the stack must not keep a window alive.
    EXPECT_EQ(WindowStack::shared().windows(), (List{second, main, alert}));

    for (const auto& window : {main, second, alert})
        window->setHidden(true);
    EXPECT_TRUE(WindowStack::shared().windows().empty());
}

TEST(WindowStack, KeyWindowReturnsToThePreviousOneWhenHidden) {
    auto main = makeWindow(Window::kLevelNormal);
    auto picker = makeWindow(Window::kLevelAlert);
    main->makeKeyAndVisible();
    EXPECT_TRUE(main->isKeyWindow());
    picker->makeKeyAndVisible();
    EXPECT_TRUE(picker->isKeyWindow());
    EXPECT_FALSE(main->isKeyWindow());
    picker->setHidden(true);
    EXPECT_TRUE(main->isKeyWindow());
    main->setHidden(true);
    EXPECT_EQ(WindowStack::shared().keyWindow(), nullptr);
}

TEST(WindowStack, IgnoringTouchesNests) {
    auto& stack = WindowStack::shared();
    stack.beginIgnoringInteractionEvents();
    stack.beginIgnoringInteractionEvents();
    stack.endIgnoringInteractionEvents();
    EXPECT_TRUE(stack.isIgnoringInteractionEvents());
    stack.endIgnoringInteractionEvents();
    // One end more than there were begins: the count goes 1, 2, 1, 0 and has to stay at 0. At -1,
    // the next begin would only bring it back to 0 and the check after it would fail.
    stack.endIgnoringInteractionEvents();
    EXPECT_FALSE(stack.isIgnoringInteractionEvents());
    stack.beginIgnoringInteractionEvents();
    EXPECT_TRUE(stack.isIgnoringInteractionEvents());
    stack.endIgnoringInteractionEvents();
}

TEST(Window, StartsHiddenWithTheScreenBounds) {
    auto window = std::make_shared<Window>();
    EXPECT_EQ(window->frame(), (Rect{0, 0, 375, 667}));
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(window->window(), window);
}

TEST(Window, RootViewFillsTheWindow) {
    auto window = makeWindow(Window::kLevelNormal);
    auto root = std::make_shared<View>();
    window->setRootView(root);
    EXPECT_EQ(root->frame(), (Rect{0, 0, 375, 667}));
    EXPECT_EQ(root->window(), window);
    window->setFrame({0, 0, 320, 480});
    window->layoutIfNeeded();
    EXPECT_EQ(root->frame(), (Rect{0, 0, 320, 480}));
    window->setRootView(nullptr);
    EXPECT_EQ(root->superview(), nullptr);
    EXPECT_EQ(root->window(), nullptr);
}

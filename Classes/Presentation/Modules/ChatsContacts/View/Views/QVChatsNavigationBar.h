#pragma once

#include <functional>
#include <memory>

class QVChatsContactsSearchView;
class QVNavigationController;
namespace platform {
class View;
} // namespace platform

// What the chats screens (the contacts tab and the chat users picker) do with the navigation
// controller's fake bar, which they float their lists and search strip under. Main thread only.
class QVChatsNavigationBar final {
public:
    using Block = std::function<void()>;
    using Completion = std::function<void(bool finished)>;

    // The fake bar's bottom edge in the screen's view; 0 without a navigation controller.
    static double fakeBarBottom(const std::shared_ptr<QVNavigationController>& navigation,
                                const std::shared_ptr<const platform::View>& screenView);
    // Runs `animations` in the bar's show/hide animation, then lays out the navigation controller
    // and, through `layoutScreen`, the screen. No touch is taken until the animation ends, so the
    // member cannot start a second change before the first has settled.
    static void animate(const std::shared_ptr<QVNavigationController>& navigation,
                        Block layoutScreen, Block animations, Completion completion);
    // Puts the search strip in or out of search mode: `configurations` at once, then, in the
    // bar's animation, `animations` and the strip's look against the fake bar.
    static void switchSearchMode(const std::shared_ptr<QVNavigationController>& navigation,
                                 const std::shared_ptr<QVChatsContactsSearchView>& searchView,
                                 bool enabled, Block layoutScreen, Block configurations,
                                 Block animations, Completion completion);
};

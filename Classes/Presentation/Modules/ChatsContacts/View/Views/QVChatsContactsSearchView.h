#pragma once

#include "Platform/UI/View.h"

#include <functional>
#include <memory>

class QVFakeNavigationBarView;
namespace platform {
class Button;
class SearchBar;
class SearchBarDelegate;
} // namespace platform

// The search strip over the contacts tab's lists: a search bar without a background of its own,
// a "Cancel" button at the right that the host shows in search mode, and a line along the
// bottom. The host sizes it and wires the bar and the button. Main thread only.
class QVChatsContactsSearchView final : public platform::View {
public:
    explicit QVChatsContactsSearchView(const platform::Rect& frame = {});

    // Takes away the bar's own background, so it shows its host's colour, and greys its field.
    static void restyleSearchBar(platform::SearchBar& searchBar);

    // What its hosts (the contacts tab, the chat users picker) set alike: a white bar with the
    // host as its delegate, no line, and Cancel clearing the text and giving up the keyboard
    // before `cancel` runs.
    void attachToHost(const std::weak_ptr<platform::SearchBarDelegate>& host,
                      std::function<void()> cancel);
    // Cancel shows only in search mode; leaving it clears the text and gives up the keyboard.
    void setSearchModeEnabled(bool enabled);
    // How search mode looks, on the strip and the host's fake bar: white and lined below the
    // strip, the bar opaque without its line. Meant for inside the bar's animation.
    void showSearchModeAppearance(bool enabled, QVFakeNavigationBarView* fakeBar);

    const std::shared_ptr<platform::SearchBar>& searchBar() const { return searchBar_; }
    const std::shared_ptr<platform::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<platform::View>& bottomLineView() const { return bottomLineView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::SearchBar> searchBar_;
    std::shared_ptr<platform::Button> cancelButton_;
    std::shared_ptr<platform::View> bottomLineView_;
};

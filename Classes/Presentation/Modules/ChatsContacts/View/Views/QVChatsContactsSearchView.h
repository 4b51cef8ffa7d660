#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class Button;
class SearchBar;
} // namespace platform

// The search strip over the contacts tab's lists: a search bar without a background of its own,
// a "Cancel" button at the right that the host shows in search mode, and a line along the
// bottom. The host sizes it and wires the bar and the button. Main thread only.
class QVChatsContactsSearchView final : public platform::View {
public:
    explicit QVChatsContactsSearchView(const platform::Rect& frame = {});

    // Takes away the bar's own background, so it shows its host's colour, and greys its field.
    static void restyleSearchBar(platform::SearchBar& searchBar);

    const std::shared_ptr<platform::SearchBar>& searchBar() const { return searchBar_; }
    const std::shared_ptr<platform::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<platform::View>& bottomLineView() const { return bottomLineView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::SearchBar> searchBar_;
    std::shared_ptr<platform::Button> cancelButton_;
    std::shared_ptr<platform::View> bottomLineView_;
};

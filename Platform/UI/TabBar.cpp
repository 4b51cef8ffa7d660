/*
 * Builds one button per item and keeps the selected mark in step with the selected item. A tap
 * only reaches the delegate; the mark moves when setSelectedItem is called.
 */
#include "Platform/UI/TabBar.h"

#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarDelegate.h"
#include "Platform/UI/TabBarItem.h"

#include <cmath>

namespace platform {

TabBar::TabBar() : View(Rect{0, 0, 0, kHeight}) {}

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items, bool) {
    for (const auto& button : buttons_)
        button->removeFromSuperview();
    buttons_.clear();
    items_ = std::move(items);
    // The selection outlives a change of items: its button is marked again if the item is in the
    // new list.
    const auto selected = selectedItem();
    for (const auto& item : items_) {
        auto button = std::make_shared<TabBarButton>(item);
        button->setSelected(item == selected);
        item->setView(button);
        addSubview(button);
        buttons_.push_back(button);
    }
    setNeedsLayout();
}

void TabBar::setSelectedItem(const std::shared_ptr<TabBarItem>& item) {
    selectedItem_ = item;
    // The null check matters because a button whose item is gone also returns null and would
    // otherwise match.
    for (const auto& button : buttons_)
        button->setSelected(item && button->item() == item);
}

void TabBar::setBarTintColor(std::optional<Color> color) {
    barTintColor_ = color;
    setBackgroundColor(color);
}

void TabBar::userDidTapItem(const std::shared_ptr<TabBarItem>& item) {
    if (!item->isEnabled()) return;
    if (auto delegate = delegate_.lock()) delegate->tabBarDidSelectItem(*this, item);
}

void TabBar::layoutSubviews() {
    if (buttons_.empty()) return;
    const Rect b = bounds();
    const double width = b.width() / static_cast<double>(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const double x = std::round(width * static_cast<double>(i));
        // Rounding shared edges leaves no gaps: 320 points over 3 buttons gives edges 0, 107, 213,
        // 320 and widths 107, 106, 107.
        const double next = std::round(width * static_cast<double>(i + 1));
        buttons_[i]->setFrame({x, 0, next - x, b.height()});
    }
}

Size TabBar::sizeThatFits(Size size) const {
    return {size.width, kHeight};
}

} // namespace platform

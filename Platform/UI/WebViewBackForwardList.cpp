/*
 * Holds the history as one vector of pages and the index of the current one, which stays -1 until
 * the first push. The single-item getters and moveBy go through itemAtIndex, so its bounds check
 * decides for them too.
 */
#include "Platform/UI/WebViewBackForwardList.h"

namespace platform {

std::optional<WebViewBackForwardListItem> WebViewBackForwardList::currentItem() const {
    return itemAtIndex(0);
}

std::optional<WebViewBackForwardListItem> WebViewBackForwardList::backItem() const {
    return itemAtIndex(-1);
}

std::optional<WebViewBackForwardListItem> WebViewBackForwardList::forwardItem() const {
    return itemAtIndex(1);
}

std::vector<WebViewBackForwardListItem> WebViewBackForwardList::backList() const {
    if (current_ <= 0) return {};
    return {items_.begin(), items_.begin() + current_};
}

std::vector<WebViewBackForwardListItem> WebViewBackForwardList::forwardList() const {
    if (current_ < 0) return {};
    return {items_.begin() + (current_ + 1), items_.end()};
}

std::optional<WebViewBackForwardListItem> WebViewBackForwardList::itemAtIndex(int64_t steps) const {
    const int64_t index = current_ + steps;
    if (current_ < 0 || index < 0 || index >= static_cast<int64_t>(items_.size()))
        return std::nullopt;
    return items_[static_cast<size_t>(index)];
}

void WebViewBackForwardList::push(WebViewBackForwardListItem item) {
    // While the list is empty, current_ + 1 is 0 and nothing is erased. With pages A, B, C and B
    // current, pushing D drops C and leaves A, B, D at index 2.
    items_.erase(items_.begin() + (current_ + 1), items_.end());
    items_.push_back(std::move(item));
    current_ = static_cast<int64_t>(items_.size()) - 1;
}

void WebViewBackForwardList::moveBy(int64_t steps) {
    // A step past either end is ignored, not clamped.
    if (itemAtIndex(steps)) current_ += steps;
}

void WebViewBackForwardList::updateCurrentItem(WebViewBackForwardListItem item) {
    if (current_ >= 0) items_[static_cast<size_t>(current_)] = std::move(item);
}

} // namespace platform

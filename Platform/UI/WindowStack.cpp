/*
 * Keeps the shown windows, the key window and the earlier key windows as weak pointers, so each
 * use locks them and passes over those that are gone. Window reports its showing, hiding and key
 * requests here; windows() works out the stacking order afresh at each call.
 */
#include "Platform/UI/WindowStack.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/Window.h"

#include <algorithm>

namespace platform {

WindowStack& WindowStack::shared() {
    static WindowStack stack;
    return stack;
}

std::vector<std::shared_ptr<Window>> WindowStack::windows() const {
    std::vector<std::pair<uint64_t, std::shared_ptr<Window>>> live;
    for (const Entry& entry : entries_) {
        if (auto window = entry.window.lock()) live.emplace_back(entry.order, std::move(window));
    }
    // Levels 0, 1000, 0 shown in the order 1, 2, 3 come out as 1, 3, 2.
    std::stable_sort(live.begin(), live.end(), [](const auto& a, const auto& b) {
        if (a.second->windowLevel() != b.second->windowLevel())
            return a.second->windowLevel() < b.second->windowLevel();
        return a.first < b.first;
    });
    std::vector<std::shared_ptr<Window>> result;
    for (auto& [order, window] : live)
        result.push_back(std::move(window));
    return result;
}

void WindowStack::beginIgnoringInteractionEvents() {
    QV_ASSERT_MAIN_THREAD();
    ++ignoringCount_;
}

void WindowStack::endIgnoringInteractionEvents() {
    QV_ASSERT_MAIN_THREAD();
    // An end without a begin leaves the count at 0.
    if (ignoringCount_ > 0) --ignoringCount_;
}

void WindowStack::setNeedsLayoutPass() {
    QV_ASSERT_MAIN_THREAD();
    if (layoutPassScheduled_) return;
    layoutPassScheduled_ = true;
    DispatchQueue::main()->async([this] {
        // Cleared before the layout, so a request made during it schedules another pass.
        layoutPassScheduled_ = false;
        layoutVisibleWindows();
    });
}

void WindowStack::layoutVisibleWindows() {
    for (const auto& window : windows())
        window->layoutIfNeeded();
}

void WindowStack::windowDidShow(const std::shared_ptr<Window>& window) {
    QV_ASSERT_MAIN_THREAD();
    // Dropping the old entry keeps one per window; the new, higher order number puts it on top of
    // its level.
    std::erase_if(entries_, [&](const Entry& e) {
        auto w = e.window.lock();
        return !w || w == window;
    });
    entries_.push_back({nextOrder_++, window});
}

void WindowStack::windowDidHide(const Window* window) {
    QV_ASSERT_MAIN_THREAD();
    std::erase_if(entries_, [&](const Entry& e) {
        auto w = e.window.lock();
        return !w || w.get() == window;
    });
    if (keyWindow_.lock().get() != window) return;
    keyWindow_.reset();
    // Hiding C after A, B and C were key in turn tries B, then A if B is hidden or gone. With none
    // left there is no key window.
    while (!keyHistory_.empty()) {
        auto previous = keyHistory_.back().lock();
        keyHistory_.pop_back();
        if (previous && previous.get() != window && !previous->isHidden()) {
            keyWindow_ = previous;
            return;
        }
    }
}

void WindowStack::makeKey(const std::shared_ptr<Window>& window) {
    QV_ASSERT_MAIN_THREAD();
    auto current = keyWindow_.lock();
    if (current == window) return;
    if (current) keyHistory_.push_back(current);
    // Keeps a window in the history once at most: with A, then B key, making A key again leaves
    // only B there.
    std::erase_if(keyHistory_, [&](const auto& w) { return w.lock() == window || w.expired(); });
    keyWindow_ = window;
}

} // namespace platform

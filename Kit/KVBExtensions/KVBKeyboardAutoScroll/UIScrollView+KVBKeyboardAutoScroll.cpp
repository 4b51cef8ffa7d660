/*
 * Offers the keyboard auto-scroll as free functions that keep no data themselves. The settings go
 * through KVBKeyboardAutoScrollState, looked up on each call, and its show handler calls back into
 * the first-responder search here.
 */
#include "Kit/KVBExtensions/KVBKeyboardAutoScroll/UIScrollView+KVBKeyboardAutoScroll.h"

#include "Kit/KVBExtensions/KVBKeyboardAutoScroll/KVBKeyboardAutoScrollState.h"
#include "Platform/UI/ScrollView.h"

namespace KVBKeyboardAutoScroll {

void setAutoScrollEnable(platform::ScrollView& scrollView, bool enable) {
    KVBKeyboardAutoScrollState::of(scrollView)->setAutoScrollEnable(enable);
}

// Even this query creates the view's state on first use, with the switch off.
bool isAutoScrollEnable(platform::ScrollView& scrollView) {
    return KVBKeyboardAutoScrollState::of(scrollView)->autoScrollEnable();
}

void setBottomView(platform::ScrollView& scrollView, std::shared_ptr<platform::View> bottomView) {
    KVBKeyboardAutoScrollState::of(scrollView)->bottomView = std::move(bottomView);
}

std::shared_ptr<platform::View> bottomView(platform::ScrollView& scrollView) {
    return KVBKeyboardAutoScrollState::of(scrollView)->bottomView;
}

std::shared_ptr<platform::View>
firstResponderViewInView(const std::shared_ptr<platform::View>& view) {
    if (!view) return nullptr;
    if (view->isFirstResponder()) return view;
    // A subview's whole subtree is searched before its next sibling, and the first hit ends the
    // search.
    for (const auto& subview : view->subviews()) {
        if (auto found = firstResponderViewInView(subview)) return found;
    }
    return nullptr;
}

} // namespace KVBKeyboardAutoScroll

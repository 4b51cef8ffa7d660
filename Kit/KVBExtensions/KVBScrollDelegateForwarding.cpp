/*
 * Relays scroll view callbacks to a second delegate that this object does not own. Each method
 * locks the weak reference afresh, so a delegate that goes away between two callbacks is simply
 * skipped. Notifications then do nothing, while the two callbacks that return a value fall back to
 * a fixed answer.
 */
#include "Kit/KVBExtensions/KVBScrollDelegateForwarding.h"

void KVBScrollDelegateForwarding::scrollViewDidScroll(platform::ScrollView& scrollView) {
    // The locked pointer lasts for the whole call, so the delegate stays alive even if its last
    // other owner lets go of it during the callback.
    if (auto delegate = scrollDelegate()) delegate->scrollViewDidScroll(scrollView);
}

void KVBScrollDelegateForwarding::scrollViewDidZoom(platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate()) delegate->scrollViewDidZoom(scrollView);
}

void KVBScrollDelegateForwarding::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate()) delegate->scrollViewWillBeginDragging(scrollView);
}

void KVBScrollDelegateForwarding::scrollViewWillEndDraggingWithVelocityTargetContentOffset(
    platform::ScrollView& scrollView, platform::Point velocity,
    platform::Point& targetContentOffset) {
    // The target offset is passed on by reference, so a delegate that changes it changes where the
    // scroll view's caller sees the scrolling end.
    if (auto delegate = scrollDelegate())
        delegate->scrollViewWillEndDraggingWithVelocityTargetContentOffset(scrollView, velocity,
                                                                           targetContentOffset);
}

void KVBScrollDelegateForwarding::scrollViewDidEndDraggingWillDecelerate(
    platform::ScrollView& scrollView, bool decelerate) {
    if (auto delegate = scrollDelegate())
        delegate->scrollViewDidEndDraggingWillDecelerate(scrollView, decelerate);
}

void KVBScrollDelegateForwarding::scrollViewWillBeginDecelerating(
    platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate()) delegate->scrollViewWillBeginDecelerating(scrollView);
}

void KVBScrollDelegateForwarding::scrollViewDidEndDecelerating(platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate()) delegate->scrollViewDidEndDecelerating(scrollView);
}

void KVBScrollDelegateForwarding::scrollViewDidEndScrollingAnimation(
    platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate()) delegate->scrollViewDidEndScrollingAnimation(scrollView);
}

std::shared_ptr<platform::View>
KVBScrollDelegateForwarding::viewForZoomingInScrollView(platform::ScrollView& scrollView) {
    auto delegate = scrollDelegate();
    // Null means that no view is to be zoomed, the same answer as having no delegate at all.
    return delegate ? delegate->viewForZoomingInScrollView(scrollView) : nullptr;
}

void KVBScrollDelegateForwarding::scrollViewWillBeginZoomingWithView(
    platform::ScrollView& scrollView, const std::shared_ptr<platform::View>& view) {
    // The view is handed on as received, with no check for null here.
    if (auto delegate = scrollDelegate())
        delegate->scrollViewWillBeginZoomingWithView(scrollView, view);
}

void KVBScrollDelegateForwarding::scrollViewDidEndZoomingWithViewAtScale(
    platform::ScrollView& scrollView, const std::shared_ptr<platform::View>& view, double scale) {
    if (auto delegate = scrollDelegate())
        delegate->scrollViewDidEndZoomingWithViewAtScale(scrollView, view, scale);
}

bool KVBScrollDelegateForwarding::scrollViewShouldScrollToTop(platform::ScrollView& scrollView) {
    auto delegate = scrollDelegate();
    // The fallback must be true: false would switch off scrolling to the top for every scroll view
    // without a scroll delegate.
    return delegate ? delegate->scrollViewShouldScrollToTop(scrollView) : true;
}

void KVBScrollDelegateForwarding::scrollViewDidScrollToTop(platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate()) delegate->scrollViewDidScrollToTop(scrollView);
}

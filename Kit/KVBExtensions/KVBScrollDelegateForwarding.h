#pragma once

#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>

// Passes every scroll view callback on, unchanged, to a scroll delegate held weakly; without one
// the platform's defaults stand (no zooming view, scrolling to the top allowed). The list
// managers and the pager mix it in; a class that does work of its own in a callback overrides it
// and forwards as well.
class KVBScrollDelegateForwarding : public virtual platform::ScrollViewDelegate {
public:
    std::shared_ptr<platform::ScrollViewDelegate> scrollDelegate() const {
        return scrollDelegate_.lock();
    }
    void setScrollDelegate(std::weak_ptr<platform::ScrollViewDelegate> scrollDelegate) {
        scrollDelegate_ = std::move(scrollDelegate);
    }

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidZoom(platform::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    void scrollViewWillEndDraggingWithVelocityTargetContentOffset(
        platform::ScrollView& scrollView, platform::Point velocity,
        platform::Point& targetContentOffset) override;
    void scrollViewDidEndDraggingWillDecelerate(platform::ScrollView& scrollView,
                                                bool decelerate) override;
    void scrollViewWillBeginDecelerating(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::ScrollView& scrollView) override;
    std::shared_ptr<platform::View>
    viewForZoomingInScrollView(platform::ScrollView& scrollView) override;
    void scrollViewWillBeginZoomingWithView(platform::ScrollView& scrollView,
                                            const std::shared_ptr<platform::View>& view) override;
    void scrollViewDidEndZoomingWithViewAtScale(platform::ScrollView& scrollView,
                                                const std::shared_ptr<platform::View>& view,
                                                double scale) override;
    bool scrollViewShouldScrollToTop(platform::ScrollView& scrollView) override;
    void scrollViewDidScrollToTop(platform::ScrollView& scrollView) override;

private:
    std::weak_ptr<platform::ScrollViewDelegate> scrollDelegate_;
};

#pragma once

#include "Platform/UI/Point.h"

#include <memory>

namespace platform {

class ScrollView;
class View;

// What a scroll view tells its delegate, in the order it happens (see the README). Every
// callback is optional; the defaults do nothing, answer no zooming view and allow scrolling to
// the top.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll([[maybe_unused]] ScrollView& scrollView) {}
    virtual void scrollViewDidZoom([[maybe_unused]] ScrollView& scrollView) {}
    virtual void scrollViewWillBeginDragging([[maybe_unused]] ScrollView& scrollView) {}
    // `velocity` is the content's, in points per millisecond (positive when the offset grows);
    // the delegate may move the target the content comes to rest at.
    virtual void scrollViewWillEndDraggingWithVelocityTargetContentOffset(
        [[maybe_unused]] ScrollView& scrollView, [[maybe_unused]] Point velocity,
        [[maybe_unused]] Point& targetContentOffset) {}
    virtual void scrollViewDidEndDraggingWillDecelerate([[maybe_unused]] ScrollView& scrollView,
                                                        [[maybe_unused]] bool decelerate) {}
    virtual void scrollViewWillBeginDecelerating([[maybe_unused]] ScrollView& scrollView) {}
    virtual void scrollViewDidEndDecelerating([[maybe_unused]] ScrollView& scrollView) {}
    virtual void scrollViewDidEndScrollingAnimation([[maybe_unused]] ScrollView& scrollView) {}
    virtual std::shared_ptr<View>
    viewForZoomingInScrollView([[maybe_unused]] ScrollView& scrollView) {
        return nullptr;
    }
    virtual void
    scrollViewWillBeginZoomingWithView([[maybe_unused]] ScrollView& scrollView,
                                       [[maybe_unused]] const std::shared_ptr<View>& view) {}
    virtual void
    scrollViewDidEndZoomingWithViewAtScale([[maybe_unused]] ScrollView& scrollView,
                                           [[maybe_unused]] const std::shared_ptr<View>& view,
                                           [[maybe_unused]] double scale) {}
    virtual bool scrollViewShouldScrollToTop([[maybe_unused]] ScrollView& scrollView) {
        return true;
    }
    virtual void scrollViewDidScrollToTop([[maybe_unused]] ScrollView& scrollView) {}
};

} // namespace platform

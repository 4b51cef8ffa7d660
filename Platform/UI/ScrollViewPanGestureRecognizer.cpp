/*
 * Starts the scroll view's drag at first contact and ends it on reset.
 */
#include "Platform/UI/ScrollViewPanGestureRecognizer.h"

#include "Platform/UI/ScrollView.h"

namespace platform {

void ScrollViewPanGestureRecognizer::touchesBegan(const Touches& touches) {
    PanGestureRecognizer::touchesBegan(touches);
    // The counts differ while earlier fingers are still down, so an added finger does not begin
    // the drag again.
    if (activeTouches().size() != touches.size()) return;
    if (auto scrollView = std::dynamic_pointer_cast<ScrollView>(view()))
        scrollView->beginDrag(locationInView(scrollView));
}

void ScrollViewPanGestureRecognizer::reset() {
    PanGestureRecognizer::reset();
    auto scrollView = std::dynamic_pointer_cast<ScrollView>(view());
    // A drag already under way is left alone here.
    if (scrollView && scrollView->isTracking() && !scrollView->isDragging())
        scrollView->endDrag({});
}

} // namespace platform

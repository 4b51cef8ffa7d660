/*
 * Settles whether a finger moves the row or the table: distance travelled decides if the swipe may
 * start, vertical speed if it may run beside another recognizer.
 */
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVTableViewCellScrollView.h"

#include "Platform/UI/PanGestureRecognizer.h"

#include <cmath>

bool QVTableViewCellScrollView::gestureRecognizerShouldBegin(
    const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer) {
    if (gestureRecognizer !=
        std::static_pointer_cast<platform::GestureRecognizer>(panGestureRecognizer())) {
        return true;
    }
    const auto translation = panGestureRecognizer()->translationInView(gestureRecognizer->view());
    // A tie goes to the swipe: (10, -10) begins, (5, -8) doesn't, and no movement at all also
    // begins.
    return std::fabs(translation.x) >= std::fabs(translation.y);
}

bool QVTableViewCellScrollView::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer,
    const std::shared_ptr<platform::GestureRecognizer>&) {
    auto pan = std::dynamic_pointer_cast<platform::PanGestureRecognizer>(gestureRecognizer);
    if (!pan) return true;
    // The sign is dropped, so 0.25 up or down still shares and 0.3 refuses.
    return std::fabs(pan->velocityInView(pan->view()).y) <= kMaxSimultaneousVerticalVelocity;
}

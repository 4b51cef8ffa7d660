/*
 * Turns the sign of a pan's velocity into a direction code; both functions take the velocity from
 * one helper and differ in the axis they test.
 */
#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"

#include "Platform/UI/ScrollView.h"

using platform::Point;
using platform::ScrollView;

namespace {

Point velocityInSuperview(const ScrollView& scrollView) {
    // Without a superview the pointer passed is null.
    return scrollView.pan().velocityInView(scrollView.superview().get());
}

} // namespace

namespace ScrollDirection {

uint64_t horizontalScrollDirection(const ScrollView& scrollView) {
    return velocityInSuperview(scrollView).x > 0 ? 0 : 1;
}

uint64_t verticalScrollDirection(const ScrollView& scrollView) {
    return velocityInSuperview(scrollView).y > 0 ? 0 : 1;
}

} // namespace ScrollDirection

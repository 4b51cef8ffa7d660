#pragma once

#include <memory>

namespace platform {
class ScrollView;
class View;
} // namespace platform

// Keeps the field being edited in a scroll view above the keyboard. Once switched on, a keyboard
// that covers the scroll view (or its bottom view) raises the bottom content and indicator insets
// by the covered height and scrolls the first responder into the band left visible; when the
// keyboard goes, the insets and the scrolling switch found before it came are put back (the
// offset is not). Main thread only.
namespace KVBKeyboardAutoScroll {

void setAutoScrollEnable(platform::ScrollView& scrollView, bool enable);
bool isAutoScrollEnable(platform::ScrollView& scrollView);
// A view whose bottom edge, instead of the scroll view's, must clear the keyboard; its frame is
// read in the coordinates of the scroll view's superview, so it is a sibling of the scroll view.
void setBottomView(platform::ScrollView& scrollView, std::shared_ptr<platform::View> bottomView);
std::shared_ptr<platform::View> bottomView(platform::ScrollView& scrollView);
// The view itself when it is the first responder, else the first found depth-first among its
// subviews in order; empty when there is none.
std::shared_ptr<platform::View>
firstResponderViewInView(const std::shared_ptr<platform::View>& view);

} // namespace KVBKeyboardAutoScroll

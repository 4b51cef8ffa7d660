/*
 * Gives access to single numbers inside a scroll view's content size, insets and offset, which are
 * read and set as whole structures. Getters pick one field from a fresh read; setters copy the
 * structure, change one field and set the copy. The inset setters share two helpers, one for the
 * content and one for the scroll indicators, while the size and offset setters do the same steps
 * inline. No state is kept here, so two setters in a row make two separate changes to the scroll
 * view.
 */
#include "Classes/Presentation/Categories/UIScrollView+Frame.h"

#include "Platform/UI/ScrollView.h"

using platform::EdgeInsets;
using platform::Point;
using platform::ScrollView;
using platform::Size;

namespace {

// `component` is a pointer to member that selects the edge, so one body serves all four. With
// &EdgeInsets::top and 20, insets of top 5, left 0, bottom 10, right 0 become 20, 0, 10, 0.
void replaceContentInset(ScrollView& scrollView, double EdgeInsets::*component, double value) {
    EdgeInsets inset = scrollView.contentInset();
    inset.*component = value;
    scrollView.setContentInset(inset);
}

// Leaves the content's own insets alone, so a caller that wants the indicators to match the
// content must set both.
void replaceIndicatorInset(ScrollView& scrollView, double EdgeInsets::*component, double value) {
    EdgeInsets insets = scrollView.scrollIndicatorInsets();
    insets.*component = value;
    scrollView.setScrollIndicatorInsets(insets);
}

} // namespace

namespace Frame {

double contentSizeWidth(const ScrollView& scrollView) {
    return scrollView.contentSize().width;
}

void setContentSizeWidth(ScrollView& scrollView, double width) {
    Size size = scrollView.contentSize();
    size.width = width;
    scrollView.setContentSize(size);
}

double contentSizeHeight(const ScrollView& scrollView) {
    return scrollView.contentSize().height;
}

void setContentSizeHeight(ScrollView& scrollView, double height) {
    Size size = scrollView.contentSize();
    size.height = height;
    scrollView.setContentSize(size);
}

double contentInsetTop(const ScrollView& scrollView) {
    return scrollView.contentInset().top;
}

void setContentInsetTop(ScrollView& scrollView, double top) {
    replaceContentInset(scrollView, &EdgeInsets::top, top);
}

double contentInsetLeft(const ScrollView& scrollView) {
    return scrollView.contentInset().left;
}

void setContentInsetLeft(ScrollView& scrollView, double left) {
    replaceContentInset(scrollView, &EdgeInsets::left, left);
}

double contentInsetBottom(const ScrollView& scrollView) {
    return scrollView.contentInset().bottom;
}

void setContentInsetBottom(ScrollView& scrollView, double bottom) {
    replaceContentInset(scrollView, &EdgeInsets::bottom, bottom);
}

double contentInsetRight(const ScrollView& scrollView) {
    return scrollView.contentInset().right;
}

void setContentInsetRight(ScrollView& scrollView, double right) {
    replaceContentInset(scrollView, &EdgeInsets::right, right);
}

double scrollIndicatorContentInsetTop(const ScrollView& scrollView) {
    return scrollView.scrollIndicatorInsets().top;
}

void setScrollIndicatorContentInsetTop(ScrollView& scrollView, double top) {
    replaceIndicatorInset(scrollView, &EdgeInsets::top, top);
}

double scrollIndicatorContentInsetLeft(const ScrollView& scrollView) {
    return scrollView.scrollIndicatorInsets().left;
}

void setScrollIndicatorContentInsetLeft(ScrollView& scrollView, double left) {
    replaceIndicatorInset(scrollView, &EdgeInsets::left, left);
}

double scrollIndicatorContentInsetBottom(const ScrollView& scrollView) {
    return scrollView.scrollIndicatorInsets().bottom;
}

void setScrollIndicatorContentInsetBottom(ScrollView& scrollView, double bottom) {
    replaceIndicatorInset(scrollView, &EdgeInsets::bottom, bottom);
}

double scrollIndicatorContentInsetRight(const ScrollView& scrollView) {
    return scrollView.scrollIndicatorInsets().right;
}

void setScrollIndicatorContentInsetRight(ScrollView& scrollView, double right) {
    replaceIndicatorInset(scrollView, &EdgeInsets::right, right);
}

double contentOffsetX(const ScrollView& scrollView) {
    return scrollView.contentOffset().x;
}

// The value is handed over as given, with no check here against the content size or the insets.
void setContentOffsetX(ScrollView& scrollView, double x) {
    Point offset = scrollView.contentOffset();
    offset.x = x;
    scrollView.setContentOffset(offset);
}

double contentOffsetY(const ScrollView& scrollView) {
    return scrollView.contentOffset().y;
}

void setContentOffsetY(ScrollView& scrollView, double y) {
    Point offset = scrollView.contentOffset();
    offset.y = y;
    scrollView.setContentOffset(offset);
}

// The y sent along is the one contentOffset reports at the call. To move both coordinates in one
// animation, send a single point rather than calling this and the Y function in turn.
void setContentOffsetXAnimated(ScrollView& scrollView, double x, bool animated) {
    Point offset = scrollView.contentOffset();
    offset.x = x;
    scrollView.setContentOffsetAnimated(offset, animated);
}

void setContentOffsetYAnimated(ScrollView& scrollView, double y, bool animated) {
    Point offset = scrollView.contentOffset();
    offset.y = y;
    scrollView.setContentOffsetAnimated(offset, animated);
}

} // namespace Frame

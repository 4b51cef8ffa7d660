#pragma once

namespace platform {
class ScrollView;
}

// One component of a scroll view's content size, content inset, indicator insets or content
// offset. Each setter reads the whole value, replaces the component and writes it back, so the
// scroll view sees one change (offsets not animated unless asked).
namespace Frame {

double contentSizeWidth(const platform::ScrollView& scrollView);
void setContentSizeWidth(platform::ScrollView& scrollView, double width);
double contentSizeHeight(const platform::ScrollView& scrollView);
void setContentSizeHeight(platform::ScrollView& scrollView, double height);

double contentInsetTop(const platform::ScrollView& scrollView);
void setContentInsetTop(platform::ScrollView& scrollView, double top);
double contentInsetLeft(const platform::ScrollView& scrollView);
void setContentInsetLeft(platform::ScrollView& scrollView, double left);
double contentInsetBottom(const platform::ScrollView& scrollView);
void setContentInsetBottom(platform::ScrollView& scrollView, double bottom);
double contentInsetRight(const platform::ScrollView& scrollView);
void setContentInsetRight(platform::ScrollView& scrollView, double right);

double scrollIndicatorContentInsetTop(const platform::ScrollView& scrollView);
void setScrollIndicatorContentInsetTop(platform::ScrollView& scrollView, double top);
double scrollIndicatorContentInsetLeft(const platform::ScrollView& scrollView);
void setScrollIndicatorContentInsetLeft(platform::ScrollView& scrollView, double left);
double scrollIndicatorContentInsetBottom(const platform::ScrollView& scrollView);
void setScrollIndicatorContentInsetBottom(platform::ScrollView& scrollView, double bottom);
double scrollIndicatorContentInsetRight(const platform::ScrollView& scrollView);
void setScrollIndicatorContentInsetRight(platform::ScrollView& scrollView, double right);

double contentOffsetX(const platform::ScrollView& scrollView);
void setContentOffsetX(platform::ScrollView& scrollView, double x);
double contentOffsetY(const platform::ScrollView& scrollView);
void setContentOffsetY(platform::ScrollView& scrollView, double y);
// The other coordinate stays.
void setContentOffsetXAnimated(platform::ScrollView& scrollView, double x, bool animated);
void setContentOffsetYAnimated(platform::ScrollView& scrollView, double y, bool animated);

} // namespace Frame

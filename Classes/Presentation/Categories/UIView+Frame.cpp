/*
 * Positions and sizes views by plain arithmetic on their frames. The edge functions build on a few
 * basic ones: left and top are x and y, right and bottom add the width or height, and their
 * setters go back through setX, setY, setWidth or setHeight. Edge insets are kept apart from the
 * frame, in the shared ViewEdgeInsetsTable, and become a gap in the connect functions. Connecting
 * reads the other view's frame as it is at that moment, so the other view must be placed and sized
 * first.
 */
#include "Classes/Presentation/Categories/UIView+Frame.h"

#include "Classes/Presentation/Categories/ViewEdgeInsetsTable.h"
#include "Platform/UI/View.h"

#include <algorithm>

using platform::EdgeInsets;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::View;

namespace {

Size superviewSize(const View& view) {
    const auto superview = view.superview();
    return superview ? superview->bounds().size : Size{};
}

} // namespace

namespace Frame {

Point origin(const View& view) {
    return view.frame().origin;
}

void setOrigin(View& view, Point origin) {
    Rect frame = view.frame();
    frame.origin = origin;
    view.setFrame(frame);
}

Size size(const View& view) {
    return view.frame().size;
}

void setSize(View& view, Size size) {
    Rect frame = view.frame();
    frame.size = size;
    view.setFrame(frame);
}

double width(const View& view) {
    return view.frame().size.width;
}

void setWidth(View& view, double width) {
    Rect frame = view.frame();
    frame.size.width = width;
    view.setFrame(frame);
}

double height(const View& view) {
    return view.frame().size.height;
}

void setHeight(View& view, double height) {
    Rect frame = view.frame();
    frame.size.height = height;
    view.setFrame(frame);
}

double x(const View& view) {
    return view.frame().origin.x;
}

void setX(View& view, double x) {
    Rect frame = view.frame();
    frame.origin.x = x;
    view.setFrame(frame);
}

double y(const View& view) {
    return view.frame().origin.y;
}

void setY(View& view, double y) {
    Rect frame = view.frame();
    frame.origin.y = y;
    view.setFrame(frame);
}

double left(const View& view) {
    return x(view);
}

void setLeft(View& view, double left) {
    setX(view, left);
}

double top(const View& view) {
    return y(view);
}

void setTop(View& view, double top) {
    setY(view, top);
}

double right(const View& view) {
    return left(view) + width(view);
}

double rightForFixedWidth(const View& view) {
    return right(view);
}

// The width must be final before this call: a right of 100 with width 30 puts left at 70, and a
// later setWidth would move the right edge again.
void setRightForFixedWidth(View& view, double right) {
    setLeft(view, right - width(view));
}

double rightForFixedLeft(const View& view) {
    return right(view);
}

// With left at 20, a right of 100 gives width 80; a right smaller than left gives a negative
// width.
void setRightForFixedLeft(View& view, double right) {
    setWidth(view, right - left(view));
}

double bottom(const View& view) {
    return top(view) + height(view);
}

double bottomForFixedHeight(const View& view) {
    return bottom(view);
}

void setBottomForFixedHeight(View& view, double bottom) {
    setTop(view, bottom - height(view));
}

double bottomForFixedTop(const View& view) {
    return bottom(view);
}

void setBottomForFixedTop(View& view, double bottom) {
    setHeight(view, bottom - top(view));
}

double centerX(const View& view) {
    return view.center().x;
}

void setCenterX(View& view, double centerX) {
    Point center = view.center();
    center.x = centerX;
    view.setCenter(center);
}

double centerY(const View& view) {
    return view.center().y;
}

void setCenterY(View& view, double centerY) {
    Point center = view.center();
    center.y = centerY;
    view.setCenter(center);
}

// Right and bottom count inwards from the far edges: in a superview 100 wide, a view at left 10
// with width 60 has a right margin of 30. A view reaching past the edge has a negative one.
EdgeInsets margins(const View& view) {
    const Size outer = superviewSize(view);
    return {top(view), left(view), outer.height - bottom(view), outer.width - right(view)};
}

void setMargins(View& view, const EdgeInsets& margins) {
    const Size outer = superviewSize(view);
    // Left and right margins of 30 and 80 in a width of 100 give 0, not -10; the origin still goes
    // to the left and top margins.
    const double width = std::max(0.0, outer.width - margins.left - margins.right);
    const double height = std::max(0.0, outer.height - margins.top - margins.bottom);
    view.setFrame({margins.left, margins.top, width, height});
}

EdgeInsets edgeInsets(const View& view) {
    return ViewEdgeInsetsTable::shared().insetsOf(view);
}

void setEdgeInsets(View& view, const EdgeInsets& edgeInsets) {
    ViewEdgeInsetsTable::shared().setInsets(view, edgeInsets);
}

double topEdgeInset(const View& view) {
    return edgeInsets(view).top;
}

// The table takes the four insets as one value, so the other three are read and stored again with
// the new top.
void setTopEdgeInset(View& view, double inset) {
    EdgeInsets insets = edgeInsets(view);
    insets.top = inset;
    setEdgeInsets(view, insets);
}

double leftEdgeInset(const View& view) {
    return edgeInsets(view).left;
}

void setLeftEdgeInset(View& view, double inset) {
    EdgeInsets insets = edgeInsets(view);
    insets.left = inset;
    setEdgeInsets(view, insets);
}

double bottomEdgeInset(const View& view) {
    return edgeInsets(view).bottom;
}

void setBottomEdgeInset(View& view, double inset) {
    EdgeInsets insets = edgeInsets(view);
    insets.bottom = inset;
    setEdgeInsets(view, insets);
}

double rightEdgeInset(const View& view) {
    return edgeInsets(view).right;
}

void setRightEdgeInset(View& view, double inset) {
    EdgeInsets insets = edgeInsets(view);
    insets.right = inset;
    setEdgeInsets(view, insets);
}

Size sizeWithEdgeInsets(const View& view) {
    const EdgeInsets insets = edgeInsets(view);
    return {insets.left + width(view) + insets.right, insets.top + height(view) + insets.bottom};
}

// Set the view's width first: setWidth keeps the left edge, so using it afterwards would shift the
// centre.
void centerHorizontaly(View& view) {
    setCenterX(view, superviewSize(view).width / 2);
}

void centerVerticaly(View& view) {
    setCenterY(view, superviewSize(view).height / 2);
}

void sizeToFitSize(View& view, Size size) {
    const Size fitted = view.sizeThatFits(size);
    // The cap is per dimension: a fitted size of 120 by 40 for an offered 100 by 50 gives 100 by
    // 40.
    setSize(view, {std::min(fitted.width, size.width), std::min(fitted.height, size.height)});
}

double dynamicOffsetFromViewWithConstant(const View& view, const View& other, double constant) {
    // The sizes count as they are now, so a view still 0 wide gets no gap even if it is given a
    // width later.
    const auto shows = [](const View& v) { return !v.isHidden() && width(v) > 0 && height(v) > 0; };
    return shows(view) && shows(other) ? constant : 0;
}

void connectLeftToViewRightWithOffset(View& view, const View& other, double offset) {
    // Just the gap collapses; a hidden `other` still counts with its frame. With its right edge at
    // 80 and an offset of 10, the view goes to 90 when both show and to 80 otherwise.
    setLeft(view, right(other) + dynamicOffsetFromViewWithConstant(view, other, offset));
}

void connectLeftToViewRight(View& view, const View& other) {
    // The two insets add up: a left inset of 4 and a right inset of 6 on `other` make a gap of 10.
    connectLeftToViewRightWithOffset(view, other, leftEdgeInset(view) + rightEdgeInset(other));
}

void connectTopToViewBottomWithOffset(View& view, const View& other, double offset) {
    // setTop keeps the height, so a column can be stacked by connecting each view to the one above
    // it, working from the top down.
    setTop(view, bottom(other) + dynamicOffsetFromViewWithConstant(view, other, offset));
}

void connectTopToViewBottom(View& view, const View& other) {
    connectTopToViewBottomWithOffset(view, other, topEdgeInset(view) + bottomEdgeInset(other));
}

} // namespace Frame

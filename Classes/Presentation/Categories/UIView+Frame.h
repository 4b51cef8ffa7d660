#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/Point.h"
#include "Platform/UI/Size.h"

namespace platform {
class View;
}

// Frame arithmetic for hand-written layout, in the superview's coordinates. Every setter reads the
// frame (or centre), replaces one value and writes the whole of it back through setFrame (or
// setCenter), so a view that overrides setFrame sees each change. Nothing is clamped unless said.
namespace Frame {

platform::Point origin(const platform::View& view);
void setOrigin(platform::View& view, platform::Point origin);
platform::Size size(const platform::View& view);
void setSize(platform::View& view, platform::Size size);
double width(const platform::View& view);
void setWidth(platform::View& view, double width);
double height(const platform::View& view);
void setHeight(platform::View& view, double height);
double x(const platform::View& view);
void setX(platform::View& view, double x);
double y(const platform::View& view);
void setY(platform::View& view, double y);
double left(const platform::View& view);
void setLeft(platform::View& view, double left);
double top(const platform::View& view);
void setTop(platform::View& view, double top);

// left + width.
double right(const platform::View& view);
// Moves the view so its right edge is at the value; the width stays.
double rightForFixedWidth(const platform::View& view);
void setRightForFixedWidth(platform::View& view, double right);
// Stretches the view so its right edge is at the value; the left edge stays.
double rightForFixedLeft(const platform::View& view);
void setRightForFixedLeft(platform::View& view, double right);

// top + height.
double bottom(const platform::View& view);
// Moves the view so its bottom edge is at the value; the height stays.
double bottomForFixedHeight(const platform::View& view);
void setBottomForFixedHeight(platform::View& view, double bottom);
// Stretches the view so its bottom edge is at the value; the top stays (a value above the top
// gives a negative height).
double bottomForFixedTop(const platform::View& view);
void setBottomForFixedTop(platform::View& view, double bottom);

double centerX(const platform::View& view);
void setCenterX(platform::View& view, double centerX);
double centerY(const platform::View& view);
void setCenterY(platform::View& view, double centerY);

// Distances from the superview's edges (a view without a superview measures against 0 by 0).
platform::EdgeInsets margins(const platform::View& view);
// Fills the superview less the margins; a negative width or height becomes 0.
void setMargins(platform::View& view, const platform::EdgeInsets& margins);

// Insets kept for the view (zero until set) for the connect operations and sizeWithEdgeInsets;
// they move nothing by themselves. The view must be owned by a shared pointer.
platform::EdgeInsets edgeInsets(const platform::View& view);
void setEdgeInsets(platform::View& view, const platform::EdgeInsets& edgeInsets);
double topEdgeInset(const platform::View& view);
void setTopEdgeInset(platform::View& view, double inset);
double leftEdgeInset(const platform::View& view);
void setLeftEdgeInset(platform::View& view, double inset);
double bottomEdgeInset(const platform::View& view);
void setBottomEdgeInset(platform::View& view, double inset);
double rightEdgeInset(const platform::View& view);
void setRightEdgeInset(platform::View& view, double inset);
// The size with the edge insets around it.
platform::Size sizeWithEdgeInsets(const platform::View& view);

// Centres the view along one axis of its superview (superview width or height / 2).
void centerHorizontaly(platform::View& view);
void centerVerticaly(platform::View& view);
// The size the view fits within `size`, never more than `size`; the origin stays.
void sizeToFitSize(platform::View& view, platform::Size size);

// The constant while both views are shown and neither is empty, else 0: the gap collapses.
double dynamicOffsetFromViewWithConstant(const platform::View& view, const platform::View& other,
                                         double constant);
// Places the view after `other` (right of it, or below it) with the collapsing gap; the gap is
// the offset given, or the view's own leading inset plus the other's trailing inset.
void connectLeftToViewRightWithOffset(platform::View& view, const platform::View& other,
                                      double offset);
void connectLeftToViewRight(platform::View& view, const platform::View& other);
void connectTopToViewBottomWithOffset(platform::View& view, const platform::View& other,
                                      double offset);
void connectTopToViewBottom(platform::View& view, const platform::View& other);

} // namespace Frame

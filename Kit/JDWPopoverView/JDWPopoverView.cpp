/*
 * Places and draws a speech bubble. A show call records the anchor and the container, then
 * updateFrame resets the content size and pointer side to the preferred ones and calculateFrame
 * fits them to the container. The fitting leaves its results in contentSize_, triangleSide_ and
 * triangleRect_, and layoutSubviews later builds the path and places the content from these. The
 * setters for insets, corner and pointer only ask for a new layout; the frame and triangleRect_
 * are worked out again at the next show.
 */
#include "Kit/JDWPopoverView/JDWPopoverView.h"

#include "Kit/JDWPopoverView/JDWPopoverViewDelegate.h"
#include "Platform/UI/ShapeLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::EdgeInsets;
using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

constexpr double kPi = std::numbers::pi;
// Placing moves, shrinks or flips the bubble and starts again; some anchors (outside the usable
// area, or with less room than the insets need) would never settle, so the steps are bounded.
constexpr int kMaxPlacementSteps = 16;

double distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// An arc bulging between two points of the rounded pointer.
void addArcFromPointToPoint(Point p1, Point p2, platform::BezierPath& path, bool reverse) {
    // The centre lies on the perpendicular through the chord's middle, twice the half chord away,
    // so the radius is sqrt(5) * a and the sweep is about 53 degrees whatever the length. For a
    // chord from (0, 10) to (10, 0) the centre is (-5, -5) and the radius about 15.8.
    const double d = distance(p1, p2);
    // Coinciding points have no direction, and the divisions by d and l below would yield NaN.
    if (d == 0) return;
    const double a = d / 2;
    const double l = std::sqrt(a * a + 4 * a * a);
    const double theta = std::acos(a / l);
    // acos gives the chord's angle to the x axis without its sign, so it cannot tell a rising
    // chord from a falling one; `reverse` carries that. The clamp keeps a ratio rounded slightly
    // past 1 from giving NaN.
    const double phi = std::acos(std::clamp((p2.x - p1.x) / d, -1.0, 1.0));
    const double alpha = kPi - theta - phi;
    const double sweep = 2 * (kPi / 2 - theta);
    const double beta = alpha - sweep;
    Point centre;
    double start = 0;
    double end = 0;
    // This branch suits chords that go up the screen (y falls from p1 to p2), the other one those
    // that go down. With the wrong choice the arc would not meet both points.
    if (!reverse) {
        centre = {p1.x - l * std::cos(alpha), p1.y - l * std::sin(alpha)};
        start = beta + sweep;
        end = beta;
    } else {
        centre = {p2.x + l * std::cos(alpha), p2.y - l * std::sin(alpha)};
        start = kPi - beta;
        end = kPi - beta - sweep;
    }
    path.addArcWithCenter(centre, distance(centre, p2), start, end, false);
}

} // namespace

JDWPopoverView::JDWPopoverView() : View(Rect::zero(), std::make_shared<platform::ShapeLayer>()) {
    setBackgroundColor(platform::Color::whiteColor());
    layer()->setShadowRadius(shadowRadius_);
    layer()->setShadowOffset(Size::zero());
    layer()->setShadowColor(platform::Color::blackColor());
    // Without a stroke colour the bubble has no border, whatever the line width, until
    // setBorderColor supplies one.
    shapeLayer()->setStrokeColor(std::nullopt);
}

// The cast is unchecked and relies on the constructor having given the base view a ShapeLayer.
std::shared_ptr<platform::ShapeLayer> JDWPopoverView::shapeLayer() const {
    return std::static_pointer_cast<platform::ShapeLayer>(layer());
}

// The old content leaves the view before the new one is stored; null just empties the bubble. The
// bubble's size does not follow the new content, it comes from preferedContentSize at the next
// show.
void JDWPopoverView::setContentView(std::shared_ptr<platform::View> contentView) {
    if (contentView_) contentView_->removeFromSuperview();
    contentView_ = std::move(contentView);
    if (contentView_) addSubview(contentView_);
    setNeedsLayout();
}

void JDWPopoverView::setContentInsets(const EdgeInsets& insets) {
    contentInsets_ = insets;
    setNeedsLayout();
}

void JDWPopoverView::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    setNeedsLayout();
}

void JDWPopoverView::setTriangleSize(Size size) {
    triangleSize_ = size;
    setNeedsLayout();
}

// Layout draws the side held in triangleSide_, which takes this value at the next show and may
// flip away from it.
void JDWPopoverView::setPreferedTriangleSide(TriangleSide side) {
    preferedTriangleSide_ = side;
    setNeedsLayout();
}

void JDWPopoverView::setPreferedTriangleOffset(double offset) {
    preferedTriangleOffset_ = offset;
    setNeedsLayout();
}

void JDWPopoverView::setTriangleType(uint64_t type) {
    triangleType_ = type;
    setNeedsLayout();
}

// The base view is kept clear so that the margin around the bubble does not show as a filled
// rectangle. No colour means a clear fill.
void JDWPopoverView::setBackgroundColor(std::optional<platform::Color> color) {
    View::setBackgroundColor(platform::Color::clearColor());
    popoverColor_ = color.value_or(platform::Color::clearColor());
    shapeLayer()->setFillColor(popoverColor_);
}

void JDWPopoverView::setBorderWidth(double width) {
    shapeLayer()->setLineWidth(width);
}

void JDWPopoverView::setBorderColor(std::optional<platform::Color> color) {
    shapeLayer()->setStrokeColor(color);
}

void JDWPopoverView::setShadowOpacity(double opacity) {
    layer()->setShadowOpacity(opacity);
}

// The radius is kept here as well as on the layer because calculatePopoverInsets uses it as the
// margin on all four sides.
void JDWPopoverView::setShadowRadius(double radius) {
    shadowRadius_ = radius;
    layer()->setShadowRadius(radius);
}

void JDWPopoverView::setShadowOffset(Size offset) {
    layer()->setShadowOffset(offset);
}

void JDWPopoverView::setShadowColor(const platform::Color& color) {
    layer()->setShadowColor(color);
}

// The container must not be null. Both views are held weakly, so the popover keeps neither alive,
// and both must be stored before updateFrame, which reads them through point and calculateFrame.
void JDWPopoverView::showFromViewInContainer(const std::shared_ptr<platform::View>& anchorView,
                                             const std::shared_ptr<platform::View>& containerView) {
    anchorView_ = anchorView;
    containerView_ = containerView;
    containerView->addSubview(sharedView());
    updateFrame();
}

void JDWPopoverView::showFromPointInContainer(
    Point point, const std::shared_ptr<platform::View>& containerView) {
    point_ = point;
    containerView_ = containerView;
    containerView->addSubview(sharedView());
    updateFrame();
}

// The result depends on the current side: a pointer on top means the bubble hangs below the
// anchor, so it aims at the anchor's bottom edge. For an anchor at (100, 200) sized 40 by 20,
// Bottom gives (120, 200) and Top gives (120, 220). When the anchor, its superview or the
// container is gone, the stored point_ is used.
Point JDWPopoverView::point() const {
    auto anchor = anchorView_.lock();
    auto container = containerView_.lock();
    auto superview = anchor ? anchor->superview() : nullptr;
    if (!anchor || !container || !superview) return point_;
    const Rect frame = superview->convertRectToView(anchor->frame(), container);
    switch (triangleSide_) {
    case TriangleSide::Top:
        return {frame.midX(), frame.maxY()};
    case TriangleSide::Left:
        return {frame.maxX(), frame.midY()};
    case TriangleSide::Right:
        return {frame.minX(), frame.midY()};
    case TriangleSide::None:
    case TriangleSide::Bottom:
        return {frame.midX(), frame.minY()};
    }
    return point_;
}

// Space between the view's bounds and the bubble: the shadow margin all round, plus the pointer's
// height on its side. With radius 5 and pointer height 10, Bottom gives 5, 5, 15 and 5 for top,
// left, bottom and right.
EdgeInsets JDWPopoverView::calculatePopoverInsets() const {
    EdgeInsets insets{shadowRadius_, shadowRadius_, shadowRadius_, shadowRadius_};
    const double height = triangleSize_.height;
    switch (triangleSide_) {
    case TriangleSide::Top:
        insets.top += height;
        break;
    case TriangleSide::Left:
        insets.left += height;
        break;
    case TriangleSide::Bottom:
        insets.bottom += height;
        break;
    case TriangleSide::Right:
        insets.right += height;
        break;
    case TriangleSide::None:
        break;
    }
    return insets;
}

// In the view's own coordinates. With the default insets and side, 100 by 40 content gives a
// bubble at (5, 5) of 140 by 80, and fullSize then gives 150 by 100.
Rect JDWPopoverView::calculatePopoverRect() const {
    const EdgeInsets insets = calculatePopoverInsets();
    return {insets.left, insets.top,
            contentSize_.width + contentInsets_.left + contentInsets_.right,
            contentSize_.height + contentInsets_.top + contentInsets_.bottom};
}

Rect JDWPopoverView::calculateContentRect() const {
    const EdgeInsets insets = calculatePopoverInsets();
    return {insets.left + contentInsets_.left, insets.top + contentInsets_.top, contentSize_.width,
            contentSize_.height};
}

Size JDWPopoverView::fullSize() const {
    const EdgeInsets insets = calculatePopoverInsets();
    const Rect bubble = calculatePopoverRect();
    return {bubble.width() + insets.left + insets.right,
            bubble.height() + insets.top + insets.bottom};
}

// The preferred position, before any sliding done by calculateFrame. For that 140 by 80 bubble
// with offset 0.5 and side Bottom it is (65, 85), 20 by 10. Left and Right swap width and height,
// since the pointer's width runs along the edge.
Rect JDWPopoverView::calculateTriangleRect() const {
    const Rect r = calculatePopoverRect();
    const EdgeInsets insets = calculatePopoverInsets();
    const double tw = triangleSize_.width;
    const double th = triangleSize_.height;
    const double o = preferedTriangleOffset_;
    switch (triangleSide_) {
    case TriangleSide::None:
        return {r.minX() + o * r.width() - tw / 2, r.maxY(), tw, 0};
    case TriangleSide::Top:
        return {r.minX() + o * r.width() - tw / 2, insets.top - th, tw, th};
    case TriangleSide::Left:
        return {insets.left - th, r.minY() + o * r.height() - tw / 2, th, tw};
    case TriangleSide::Bottom:
        return {r.minX() + o * r.width() - tw / 2, r.maxY(), tw, th};
    case TriangleSide::Right:
        return {r.maxX(), r.minY() + o * r.height() - tw / 2, th, tw};
    }
    return Rect::zero();
}

// Starting again from the preferred values keeps an earlier shrink or flip from carrying over. The
// order matters: the pointer rectangle needs the size and side, and calculateFrame needs the
// pointer rectangle.
void JDWPopoverView::updateFrame() {
    contentSize_ = preferedContentSize;
    triangleSide_ = preferedTriangleSide_;
    triangleRect_ = calculateTriangleRect();
    setFrame(calculateFrame());
    setNeedsLayout();
}

// Takes the wanted width of the whole frame, not of the content: with default insets and side, 120
// leaves 120 - (40 + 10) = 70. Content stops at zero, so the frame can stay wider than asked.
void JDWPopoverView::shrinkWidthTo(double width) {
    const EdgeInsets insets = calculatePopoverInsets();
    contentSize_.width = std::max(
        0.0, width - (contentInsets_.left + contentInsets_.right + insets.left + insets.right));
}

void JDWPopoverView::shrinkHeightTo(double height) {
    const EdgeInsets insets = calculatePopoverInsets();
    contentSize_.height = std::max(
        0.0, height - (contentInsets_.top + contentInsets_.bottom + insets.top + insets.bottom));
}

// Returns the frame in the container's coordinates and changes contentSize_, triangleSide_ and
// triangleRect_ on the way. Each step places the bubble, makes at most one correction and starts
// again, because a correction can upset an earlier check.
Rect JDWPopoverView::calculateFrame() {
    auto container = containerView_.lock();
    const Size area = container ? container->frame().size : Size::zero();
    const EdgeInsets& ci = containerInsets;
    const double availW = std::max(0.0, area.width - ci.left - ci.right);
    const double availH = std::max(0.0, area.height - ci.top - ci.bottom);
    const double maxX = ci.left + availW;
    const double maxY = ci.top + availH;
    const double sr = shadowRadius_;
    Rect frame;
    for (int step = 0; step < kMaxPlacementSteps; ++step) {
        // Read anew in each step, since a flip moves the target to the opposite edge of an anchor
        // view.
        const Point p = point();
        const Size size = fullSize();
        const Rect pointer = triangleRect_;
        const auto recompute = [this] { triangleRect_ = calculateTriangleRect(); };
        // The recompute also undoes any slide of the pointer, so the next steps slide it again if
        // needed.
        const auto flipTo = [&](TriangleSide side) {
            triangleSide_ = side;
            recompute();
        };
        bool settled = true;
        if (triangleSide_ == TriangleSide::None) {
            frame = {p.x - size.width / 2, p.y - size.height / 2, size.width, size.height};
            if (frame.width() > availW) {
                shrinkWidthTo(availW);
                recompute();
                settled = false;
            } else if (frame.height() > availH) {
                shrinkHeightTo(availH);
                recompute();
                settled = false;
            } else {
                // Without a pointer nothing has to stay aimed at the target, so the frame is
                // simply pushed back inside and the step settles.
                if (frame.minX() < ci.left) frame.origin.x = ci.left;
                if (frame.maxX() > maxX) frame.origin.x = maxX - frame.width();
                if (frame.minY() < ci.top) frame.origin.y = ci.top;
                if (frame.maxY() > maxY) frame.origin.y = maxY - frame.height();
            }
        } else if (triangleSide_ == TriangleSide::Top || triangleSide_ == TriangleSide::Bottom) {
            const bool top = triangleSide_ == TriangleSide::Top;
            // The tip lies one shadow radius inside the frame, so this offset puts it exactly on
            // p.
            const double offset = top ? sr : size.height - sr;
            // Room on the bubble's side of the target. For a fixed point the rooms above and below
            // add up to area.height minus both insets.
            const double space = top ? area.height - p.y - ci.bottom : p.y - ci.top;
            frame = {p.x - pointer.midX(), p.y - offset, size.width, size.height};
            settled = false;
            if (frame.width() > availW) {
                shrinkWidthTo(availW);
                recompute();
            } else if (frame.height() > space && frame.height() > availH / 2) {
                // Only a bubble taller than half the usable height shrinks here. A smaller one is
                // left to the flip below, as the other side of a fixed point then has more than
                // half. With 600 usable and 200 free, a height of 250 flips while 350 shrinks to
                // 200.
                shrinkHeightTo(space);
                recompute();
            } else if (frame.minX() < ci.left) {
                // Slides the pointer along the edge so that the next step puts the frame at
                // ci.left while the tip stays on p. With p.x 30, inset 10 and pointer width 20,
                // the origin becomes 10, the middle 20 and the frame starts at 30 - 20 = 10.
                triangleRect_.origin.x = (p.x - ci.left) - pointer.width() / 2;
            } else if (frame.maxX() > maxX) {
                triangleRect_.origin.x = (p.x - (maxX - frame.width())) - pointer.width() / 2;
            } else if (frame.minY() < ci.top && !top) {
                flipTo(TriangleSide::Top);
            } else if (frame.maxY() > maxY && top) {
                flipTo(TriangleSide::Bottom);
            } else {
                settled = true;
            }
        } else {
            const bool left = triangleSide_ == TriangleSide::Left;
            const double offset = left ? sr : size.width - sr;
            const double space = left ? area.width - p.x - ci.right : p.x - ci.left;
            frame = {p.x - offset, p.y - pointer.midY(), size.width, size.height};
            settled = false;
            // The same rule as for heights above, turned sideways. With 300 usable and 120 free, a
            // width of 140 flips, while 200 shrinks to 120.
            if (frame.width() > space && frame.width() > availW / 2) {
                shrinkWidthTo(space);
                recompute();
            } else if (frame.height() > availH) {
                shrinkHeightTo(availH);
                recompute();
            } else if (frame.minX() < ci.left && !left) {
                flipTo(TriangleSide::Left);
            } else if (frame.maxX() > maxX && left) {
                flipTo(TriangleSide::Right);
            } else if (frame.minY() < ci.top) {
                triangleRect_.origin.y = (p.y - ci.top) - pointer.height() / 2;
            } else if (frame.maxY() > maxY) {
                triangleRect_.origin.y = (p.y - (maxY - frame.height())) - pointer.height() / 2;
            } else {
                settled = true;
            }
        }
        if (settled) return frame;
    }
    // Never settled: keep the bubble inside the usable area as far as it fits.
    frame.origin.x = std::clamp(frame.origin.x, ci.left, std::max(ci.left, maxX - frame.width()));
    // std::clamp requires its lower bound not to exceed the upper one. For a frame larger than the
    // area, max makes both bounds equal, so the frame starts at the inset and runs over the far
    // edge.
    frame.origin.y = std::clamp(frame.origin.y, ci.top, std::max(ci.top, maxY - frame.height()));
    return frame;
}

// Traces the outline clockwise from the end of the top left corner, so each side lists its pointer
// points in that direction: Bottom from right to left, Left from bottom to top. The pointer's base
// is cut to the bubble, and a corner it reaches into gets a smaller radius. With the bubble's left
// edge at 5, radius 10 and a base starting at 9, that corner's radius is 4.
platform::BezierPath JDWPopoverView::calculatePopoverPath() const {
    const Rect r = calculatePopoverRect();
    const Rect& t = triangleRect_;
    const double cr = cornerRadius_;
    double rTL = cr, rTR = cr, rBR = cr, rBL = cr;
    std::vector<Point> topPoints, rightPoints, bottomPoints, leftPoints;
    switch (triangleSide_) {
    case TriangleSide::Top: {
        const Point first{std::max(t.minX(), r.minX()), t.maxY()};
        const Point last{std::min(t.maxX(), r.maxX()), t.maxY()};
        if (r.minX() + cr > first.x) rTL = first.x - r.minX();
        if (last.x > r.maxX() - cr) rTR = r.maxX() - last.x;
        topPoints = {first, {t.midX(), t.minY()}, last};
        break;
    }
    case TriangleSide::Right: {
        const Point first{t.minX(), std::max(t.minY(), r.minY())};
        const Point last{t.minX(), std::min(t.maxY(), r.maxY())};
        if (r.minY() + cr > first.y) rTR = first.y - r.minY();
        if (last.y > r.maxY() - cr) rBR = r.maxY() - last.y;
        rightPoints = {first, {t.maxX(), t.midY()}, last};
        break;
    }
    case TriangleSide::Bottom: {
        const Point first{std::min(t.maxX(), r.maxX()), t.minY()};
        const Point last{std::max(t.minX(), r.minX()), t.minY()};
        if (first.x > r.maxX() - cr) rBR = r.maxX() - first.x;
        if (r.minX() + cr > last.x) rBL = last.x - r.minX();
        bottomPoints = {first, {t.midX(), t.maxY()}, last};
        break;
    }
    case TriangleSide::Left: {
        const Point first{t.maxX(), std::min(t.maxY(), r.maxY())};
        const Point last{t.maxX(), std::max(t.minY(), r.minY())};
        if (first.y > r.maxY() - cr) rBL = r.maxY() - first.y;
        if (r.minY() + cr > last.y) rTL = last.y - r.minY();
        leftPoints = {first, {t.minX(), t.midY()}, last};
        break;
    }
    case TriangleSide::None:
        break;
    }

    platform::BezierPath path;
    path.moveToPoint({r.minX() + rTL, r.minY()});
    // Only the current side's list is filled; the empty ones add nothing.
    addTrianglePointsToPath(topPoints, path);
    path.addLineToPoint({r.maxX() - rTR, r.minY()});
    path.addArcWithCenter({r.maxX() - rTR, r.minY() + rTR}, rTR, -kPi / 2, 0, true);
    path.addLineToPoint({r.maxX(), r.minY() + rTR});
    addTrianglePointsToPath(rightPoints, path);
    path.addLineToPoint({r.maxX(), r.maxY() - rBR});
    path.addArcWithCenter({r.maxX() - rBR, r.maxY() - rBR}, rBR, 0, kPi / 2, true);
    path.addLineToPoint({r.maxX() - rBR, r.maxY()});
    addTrianglePointsToPath(bottomPoints, path);
    path.addLineToPoint({r.minX() + rBL, r.maxY()});
    path.addArcWithCenter({r.minX() + rBL, r.maxY() - rBL}, rBL, kPi / 2, kPi, true);
    path.addLineToPoint({r.minX(), r.maxY() - rBL});
    addTrianglePointsToPath(leftPoints, path);
    path.addLineToPoint({r.minX(), r.minY() + rTL});
    path.addArcWithCenter({r.minX() + rTL, r.minY() + rTL}, rTL, kPi, 3 * kPi / 2, true);
    return path;
}

void JDWPopoverView::addTrianglePointsToPath(const std::vector<Point>& points,
                                             platform::BezierPath& path) const {
    if (points.size() != 3) return;
    if (triangleType_ == static_cast<uint64_t>(TriangleType::Straight)) {
        for (const Point& point : points)
            path.addLineToPoint(point);
    } else if (triangleType_ == static_cast<uint64_t>(TriangleType::Rounded)) {
        // An arc is reversed when it runs down the screen. On Top the first goes up to the tip and
        // the second comes down; on Right both go down, on Left both go up.
        bool firstReversed = false;
        bool secondReversed = false;
        switch (triangleSide_) {
        case TriangleSide::Top:
            secondReversed = true;
            break;
        case TriangleSide::Bottom:
            firstReversed = true;
            break;
        case TriangleSide::Right:
            firstReversed = secondReversed = true;
            break;
        case TriangleSide::Left:
        case TriangleSide::None:
            break;
        }
        path.addLineToPoint(points[0]);
        addArcFromPointToPoint(points[0], points[1], path, firstReversed);
        addArcFromPointToPoint(points[1], points[2], path, secondReversed);
    }
}

// The hit is found before the delegate is told, so a delegate that removes the popover does not
// change the result. Returning null for the bubble itself lets the search go on to the views
// below.
std::shared_ptr<platform::View> JDWPopoverView::hitTest(Point point) {
    auto hit = View::hitTest(point);
    if (auto delegate = this->delegate()) delegate->popoverViewTouchedAtPoint(*this, point);
    return hit.get() == this ? nullptr : hit;
}

// The shadow uses the same path as the fill, so it follows the pointer and corners. The content
// gets the fitted size, which may be smaller than preferred.
void JDWPopoverView::layoutSubviews() {
    const platform::BezierPath path = calculatePopoverPath();
    shapeLayer()->setPath(path);
    layer()->setShadowPath(path);
    if (contentView_) contentView_->setFrame(calculateContentRect());
}

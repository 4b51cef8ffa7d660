#pragma once

#include "Platform/UI/Point.h"
#include "Platform/UI/Rect.h"

#include <optional>
#include <vector>

namespace platform {

// A path of straight and curved segments in a view's coordinates (y grows downwards). Arcs and
// ovals are stored as cubic curves, as the platform stores them. Angles are in radians; a
// clockwise arc runs clockwise on screen.
class BezierPath {
public:
    enum class ElementType { MoveTo, LineTo, QuadCurveTo, CurveTo, Close };
    struct Element {
        ElementType type;
        // MoveTo/LineTo: {end}; QuadCurveTo: {control, end}; CurveTo: {control1, control2, end}.
        std::vector<Point> points;
        friend bool operator==(const Element&, const Element&) = default;
    };

    static BezierPath pathWithRect(const Rect& rect);
    // The corner radius is limited to half the shorter side.
    static BezierPath pathWithRoundedRect(const Rect& rect, double cornerRadius);
    static BezierPath pathWithOvalInRect(const Rect& rect);
    static BezierPath pathWithArcCenter(Point center, double radius, double startAngle,
                                        double endAngle, bool clockwise);

    void moveToPoint(Point point);
    // Without a current point these start a new subpath at `point`.
    void addLineToPoint(Point point);
    void addQuadCurveToPoint(Point point, Point controlPoint);
    void addCurveToPoint(Point point, Point controlPoint1, Point controlPoint2);
    // Draws a line from the current point to the arc's start, or moves there when there is none.
    void addArcWithCenter(Point center, double radius, double startAngle, double endAngle,
                          bool clockwise);
    void closePath();
    void appendPath(const BezierPath& other);

    bool usesEvenOddFillRule() const { return evenOdd_; }
    void setUsesEvenOddFillRule(bool evenOdd) { evenOdd_ = evenOdd; }

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }
    std::optional<Point> currentPoint() const { return current_; }

    // The tight box around the drawn curve (control points left out); zero for an empty path.
    Rect bounds() const;
    // Whether a fill of the path covers the point, by the path's fill rule; every subpath counts
    // as closed.
    bool containsPoint(Point point) const;

    friend bool operator==(const BezierPath&, const BezierPath&) = default;

private:
    // Each subpath as a polygon, curves cut into short straight pieces.
    std::vector<std::vector<Point>> flattened() const;

    std::vector<Element> elements_;
    std::optional<Point> current_;
    std::optional<Point> subpathStart_;
    bool evenOdd_ = false;
};

} // namespace platform

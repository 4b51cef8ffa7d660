#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/Point.h"
#include "Platform/UI/Size.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

// An origin and a size. A negative width or height extends the rectangle to the left or up; the
// min/max accessors and the set operations work on the standardised rectangle. The null rectangle
// (no rectangle at all, the result of an empty intersection) differs from the zero rectangle.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr Rect(double x, double y, double width, double height)
        : origin{x, y}, size{width, height} {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect null() {
        constexpr double inf = std::numeric_limits<double>::infinity();
        return {inf, inf, 0, 0};
    }

    bool isNull() const { return std::isinf(origin.x) || std::isinf(origin.y); }
    bool isEmpty() const { return isNull() || size.width == 0 || size.height == 0; }

    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    double midX() const { return origin.x + size.width / 2; }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return std::abs(size.width); }
    double height() const { return std::abs(size.height); }
    Point center() const { return {midX(), midY()}; }

    Rect standardized() const {
        if (isNull()) return null();
        return {minX(), minY(), width(), height()};
    }

    // Half-open: the maximum edges are outside, as the platform counts them.
    bool contains(Point p) const {
        return !isNull() && p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }
    bool contains(const Rect& r) const {
        if (isNull() || r.isNull()) return false;
        return r.minX() >= minX() && r.maxX() <= maxX() && r.minY() >= minY() && r.maxY() <= maxY();
    }

    // Null when the two only touch or lie apart.
    Rect intersection(const Rect& r) const {
        if (isNull() || r.isNull()) return null();
        const double x1 = std::max(minX(), r.minX());
        const double x2 = std::min(maxX(), r.maxX());
        const double y1 = std::max(minY(), r.minY());
        const double y2 = std::min(maxY(), r.maxY());
        if (x2 <= x1 || y2 <= y1) return null();
        return {x1, y1, x2 - x1, y2 - y1};
    }
    bool intersects(const Rect& r) const { return !intersection(r).isNull(); }

    // The union with the null rectangle is the other rectangle.
    Rect unionWith(const Rect& r) const {
        if (isNull()) return r.standardized();
        if (r.isNull()) return standardized();
        const double x1 = std::min(minX(), r.minX());
        const double y1 = std::min(minY(), r.minY());
        return {x1, y1, std::max(maxX(), r.maxX()) - x1, std::max(maxY(), r.maxY()) - y1};
    }

    // Shrinks by dx on the left and right and dy on the top and bottom; null when nothing is left.
    Rect insetBy(double dx, double dy) const {
        if (isNull()) return null();
        const Rect s = standardized();
        const double w = s.size.width - 2 * dx;
        const double h = s.size.height - 2 * dy;
        if (w < 0 || h < 0) return null();
        return {s.origin.x + dx, s.origin.y + dy, w, h};
    }
    // Plain arithmetic, without standardising or clamping, as the platform does for insets.
    Rect insetBy(const EdgeInsets& in) const {
        return {origin.x + in.left, origin.y + in.top, size.width - in.left - in.right,
                size.height - in.top - in.bottom};
    }
    Rect offsetBy(double dx, double dy) const {
        if (isNull()) return null();
        return {origin.x + dx, origin.y + dy, size.width, size.height};
    }

    // The smallest rectangle with whole-number edges that contains this one.
    Rect integral() const {
        if (isNull()) return null();
        const double x1 = std::floor(minX());
        const double y1 = std::floor(minY());
        return {x1, y1, std::ceil(maxX()) - x1, std::ceil(maxY()) - y1};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform

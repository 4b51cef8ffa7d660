#pragma once

#include "Platform/UI/Point.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/Size.h"

#include <cmath>
#include <optional>

namespace platform {

// A 2-D affine transform in the platform's row-vector convention:
// x' = a*x + c*y + tx, y' = b*x + d*y + ty. `concat(t1, t2)` applies t1 first, then t2.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform makeRotation(double radians) {
        const double cs = std::cos(radians);
        const double sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    static constexpr AffineTransform makeScale(double sx, double sy) {
        return {sx, 0, 0, sy, 0, 0};
    }
    static constexpr AffineTransform makeTranslation(double dx, double dy) {
        return {1, 0, 0, 1, dx, dy};
    }
    static constexpr AffineTransform concat(const AffineTransform& t1, const AffineTransform& t2) {
        return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
                t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
                t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
    }

    // Each of these puts the new operation before this transform, as the platform does.
    AffineTransform rotated(double radians) const { return concat(makeRotation(radians), *this); }
    AffineTransform scaled(double sx, double sy) const { return concat(makeScale(sx, sy), *this); }
    AffineTransform translated(double dx, double dy) const {
        return concat(makeTranslation(dx, dy), *this);
    }

    constexpr bool isIdentity() const { return *this == identity(); }

    // Empty when the transform cannot be inverted (it collapses the plane).
    std::optional<AffineTransform> inverted() const {
        const double det = a * d - b * c;
        if (det == 0) return std::nullopt;
        return AffineTransform{
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Sizes are vectors: no translation.
    constexpr Size apply(Size s) const {
        return {a * s.width + c * s.height, b * s.width + d * s.height};
    }
    // The bounding box of the transformed corners.
    Rect apply(const Rect& r) const {
        if (r.isNull()) return Rect::null();
        const Point p[] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                           apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
        double x1 = p[0].x, x2 = p[0].x, y1 = p[0].y, y2 = p[0].y;
        for (const Point& q : p) {
            x1 = std::min(x1, q.x);
            x2 = std::max(x2, q.x);
            y1 = std::min(y1, q.y);
            y2 = std::max(y2, q.y);
        }
        return {x1, y1, x2 - x1, y2 - y1};
    }

    friend constexpr bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

} // namespace platform

#pragma once

namespace platform {

// A location in a two-dimensional coordinate system, in points.
struct Point {
    double x = 0;
    double y = 0;

    static constexpr Point zero() { return {}; }

    friend constexpr bool operator==(const Point&, const Point&) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

} // namespace platform

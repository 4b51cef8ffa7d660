/*
 * Builds vector paths out of stored elements and answers geometric questions about them. The
 * factory methods and the arc reduce their shapes to the basic move, line, curve and close steps,
 * which append an element and keep the current point and the subpath start up to date. Box and hit
 * tests don't read the elements themselves: they work on polygons cut from them on each call. A
 * path begins with a move, because a segment added without a current point becomes one, and the
 * flattening relies on that.
 */
#include "Platform/UI/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Control-point distance of a quarter circle drawn as one cubic curve.
constexpr double kKappa = 0.5522847498307936;
// Straight pieces per curve when flattening; fixed so results are the same everywhere.
constexpr int kCurveSteps = 24;

// Weighs the four points with the cubic Bernstein terms, which add up to 1. At t = 0.5 the weights
// are 1/8, 3/8, 3/8 and 1/8; at 0 and 1 the result is exactly p0 or p3, so neighbouring pieces
// meet.
Point cubicAt(Point p0, Point c1, Point c2, Point p3, double t) {
    const double u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p3.x,
            w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p3.y};
}

Point quadAt(Point p0, Point c, Point p2, double t) {
    const double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * c.x + t * t * p2.x,
            u * u * p0.y + 2 * u * t * c.y + t * t * p2.y};
}

// As y grows downwards, a growing angle runs clockwise on screen: angle 0 is the rightmost point
// and pi/2 the lowest.
Point onCircle(Point center, double radius, double angle) {
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
}

} // namespace

BezierPath BezierPath::pathWithRect(const Rect& rect) {
    BezierPath path;
    path.moveToPoint({rect.minX(), rect.minY()});
    path.addLineToPoint({rect.maxX(), rect.minY()});
    path.addLineToPoint({rect.maxX(), rect.maxY()});
    path.addLineToPoint({rect.minX(), rect.maxY()});
    path.closePath();
    return path;
}

BezierPath BezierPath::pathWithRoundedRect(const Rect& rect, double cornerRadius) {
    // The limit keeps opposite corners from overlapping: for a 100 x 40 rect a radius of 30
    // becomes 20, and the short sides turn into half circles.
    const double r = std::clamp(cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
    if (r == 0) return pathWithRect(rect);
    const double x1 = rect.minX(), x2 = rect.maxX(), y1 = rect.minY(), y2 = rect.maxY();
    // Distance from the rect's corner to a control point, not from the curve's end: a radius of 10
    // gives about 4.48, which leaves 5.52 between the end and its control point.
    const double k = r * (1 - kKappa);
    BezierPath path;
    path.moveToPoint({x1 + r, y1});
    path.addLineToPoint({x2 - r, y1});
    path.addCurveToPoint({x2, y1 + r}, {x2 - k, y1}, {x2, y1 + k});
    path.addLineToPoint({x2, y2 - r});
    path.addCurveToPoint({x2 - r, y2}, {x2, y2 - k}, {x2 - k, y2});
    path.addLineToPoint({x1 + r, y2});
    path.addCurveToPoint({x1, y2 - r}, {x1 + k, y2}, {x1, y2 - k});
    path.addLineToPoint({x1, y1 + r});
    path.addCurveToPoint({x1 + r, y1}, {x1, y1 + k}, {x1 + k, y1});
    path.closePath();
    return path;
}

BezierPath BezierPath::pathWithOvalInRect(const Rect& rect) {
    const double cx = rect.midX(), cy = rect.midY();
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    // Each axis scales its own control distance, so the four quarter curves also fit an oval whose
    // width and height differ. They run clockwise on screen from the rightmost point.
    const double kx = rx * kKappa, ky = ry * kKappa;
    BezierPath path;
    path.moveToPoint({cx + rx, cy});
    path.addCurveToPoint({cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry});
    path.addCurveToPoint({cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky});
    path.addCurveToPoint({cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry});
    path.addCurveToPoint({cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky});
    path.closePath();
    return path;
}

BezierPath BezierPath::pathWithArcCenter(Point center, double radius, double startAngle,
                                         double endAngle, bool clockwise) {
    BezierPath path;
    path.addArcWithCenter(center, radius, startAngle, endAngle, clockwise);
    return path;
}

void BezierPath::moveToPoint(Point point) {
    elements_.push_back({ElementType::MoveTo, {point}});
    current_ = point;
    subpathStart_ = point;
}

void BezierPath::addLineToPoint(Point point) {
    // The point becomes the start of a subpath and no line is stored. The curve methods do the
    // same and drop their control points.
    if (!current_) return moveToPoint(point);
    elements_.push_back({ElementType::LineTo, {point}});
    current_ = point;
}

void BezierPath::addQuadCurveToPoint(Point point, Point controlPoint) {
    if (!current_) return moveToPoint(point);
    // The end point goes last, as in the other segment types; appendPath reads it with
    // points.back().
    elements_.push_back({ElementType::QuadCurveTo, {controlPoint, point}});
    current_ = point;
}

void BezierPath::addCurveToPoint(Point point, Point controlPoint1, Point controlPoint2) {
    if (!current_) return moveToPoint(point);
    elements_.push_back({ElementType::CurveTo, {controlPoint1, controlPoint2, point}});
    current_ = point;
}

// Brings the sweep into one turn in the asked direction, then draws it as cubic curves of at most
// a quarter turn. From 0 to -pi/2 clockwise the sweep becomes 3*pi/2 and takes three curves; from
// 0 to pi/2 counterclockwise it becomes -3*pi/2.
void BezierPath::addArcWithCenter(Point center, double radius, double startAngle, double endAngle,
                                  bool clockwise) {
    constexpr double kFull = 2 * std::numbers::pi;
    double sweep = endAngle - startAngle;
    if (clockwise) {
        // The inner fmod can leave a negative rest; adding a full turn and reducing again moves it
        // into the range from 0 up to a full turn. A sweep of a full turn or more is caught first,
        // since fmod would reduce exactly one turn to nothing.
        sweep = sweep >= kFull ? kFull : std::fmod(std::fmod(sweep, kFull) + kFull, kFull);
    } else {
        sweep = (sweep <= -kFull || sweep >= kFull)
                    ? -kFull
                    : std::fmod(std::fmod(sweep, kFull) - kFull, kFull);
    }
    const Point start = onCircle(center, radius, startAngle);
    if (current_)
        addLineToPoint(start);
    else
        moveToPoint(start);
    // The small subtraction keeps rounding from adding a curve when the sweep is a whole number of
    // quarters. At least one piece is kept, so a zero sweep doesn't divide by zero below.
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double step = sweep / pieces;
    // Control distance for an arc of this step; a quarter turn gives about 0.5523 times the
    // radius, the same ratio as kKappa. A counterclockwise step makes it negative, which turns the
    // control points the other way without a separate case.
    const double k = 4.0 / 3.0 * std::tan(step / 4) * radius;
    double angle = startAngle;
    for (int i = 0; i < pieces; ++i) {
        const double next = angle + step;
        const Point p0 = onCircle(center, radius, angle);
        const Point p3 = onCircle(center, radius, next);
        const Point c1{p0.x - k * std::sin(angle), p0.y + k * std::cos(angle)};
        const Point c2{p3.x + k * std::sin(next), p3.y - k * std::cos(next)};
        addCurveToPoint(p3, c1, c2);
        angle = next;
    }
}

void BezierPath::closePath() {
    if (!current_) return;
    elements_.push_back({ElementType::Close, {}});
    // Drawing goes on from the subpath's start, so a line added after closing begins there and not
    // at the last point drawn.
    current_ = subpathStart_;
}

// Replays the other path's effect on the current point and subpath start, so later segments
// continue from its end. Close carries no points and must not reach points.back(). The fill rule
// of this path stays as it is.
void BezierPath::appendPath(const BezierPath& other) {
    for (const Element& element : other.elements_) {
        elements_.push_back(element);
        if (element.type == ElementType::MoveTo) subpathStart_ = element.points.back();
        if (element.type == ElementType::Close)
            current_ = subpathStart_;
        else
            current_ = element.points.back();
    }
}

std::vector<std::vector<Point>> BezierPath::flattened() const {
    std::vector<std::vector<Point>> polygons;
    Point last;
    for (const Element& element : elements_) {
        switch (element.type) {
        case ElementType::MoveTo:
            polygons.push_back({element.points[0]});
            break;
        case ElementType::LineTo:
            polygons.back().push_back(element.points[0]);
            break;
        case ElementType::QuadCurveTo:
            // Starts at 1 because the curve's start is already the polygon's last point; step 24
            // of 24 lands on its end.
            for (int i = 1; i <= kCurveSteps; ++i)
                polygons.back().push_back(quadAt(last, element.points[0], element.points[1],
                                                 static_cast<double>(i) / kCurveSteps));
            break;
        case ElementType::CurveTo:
            for (int i = 1; i <= kCurveSteps; ++i)
                polygons.back().push_back(cubicAt(last, element.points[0], element.points[1],
                                                  element.points[2],
                                                  static_cast<double>(i) / kCurveSteps));
            break;
        case ElementType::Close:
            // A later segment without a move starts again from the closed subpath's start.
            polygons.push_back({polygons.back().front()});
            break;
        }
        // The curve cases take their start point from here, so it has to be updated after each
        // element, Close included.
        last = polygons.back().back();
    }
    return polygons;
}

Rect BezierPath::bounds() const {
    const auto polygons = flattened();
    // Past this check there is a first polygon, and each polygon holds at least the point it was
    // opened with.
    if (polygons.empty()) return Rect::zero();
    Point min = polygons.front().front(), max = min;
    for (const auto& polygon : polygons) {
        for (const Point& p : polygon) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Sends a ray to the right of the point and looks at the polygon edges crossing it. For an upright
// rect the left and top edges count as inside, the right and bottom edges as outside.
bool BezierPath::containsPoint(Point point) const {
    int winding = 0;
    int crossings = 0;
    for (const auto& polygon : flattened()) {
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Point a = polygon[i];
            // The modulo joins the last point to the first, which closes open subpaths. A polygon
            // of one point, as left after a Close, yields an edge of no height and is skipped.
            const Point b = polygon[(i + 1) % polygon.size()];
            // Half-open in y so a vertex on the ray is counted once.
            if ((a.y <= point.y) == (b.y <= point.y)) continue;
            // Where the edge meets the ray's height; the check above rules out a level edge and so
            // a division by zero. For an edge from (0,0) to (10,10) and the point (2,5) it is 5,
            // right of the point, so it counts.
            const double x = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (x <= point.x) continue;
            ++crossings;
            winding += b.y > a.y ? 1 : -1;
        }
    }
    // Two nested rects drawn the same way give a point in the inner one two crossings and a
    // winding of 2: a hole under even-odd, filled otherwise.
    return evenOdd_ ? crossings % 2 == 1 : winding != 0;
}

} // namespace platform

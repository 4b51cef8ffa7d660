#pragma once

#include <string>

namespace platform {

// The pacing of a layer animation: a named curve, or a cubic Bezier curve through (0, 0),
// the two control points and (1, 1).
struct MediaTimingFunction {
    std::string name = "default";
    double c1x = 0.25, c1y = 0.1, c2x = 0.25, c2y = 1.0;

    static MediaTimingFunction defaultFunction() { return {}; }
    static MediaTimingFunction linear() { return {"linear", 0, 0, 1, 1}; }
    static MediaTimingFunction easeIn() { return {"easeIn", 0.42, 0, 1, 1}; }
    static MediaTimingFunction easeOut() { return {"easeOut", 0, 0, 0.58, 1}; }
    static MediaTimingFunction easeInEaseOut() { return {"easeInEaseOut", 0.42, 0, 0.58, 1}; }
    static MediaTimingFunction withControlPoints(double x1, double y1, double x2, double y2) {
        return {"custom", x1, y1, x2, y2};
    }

    friend bool operator==(const MediaTimingFunction&, const MediaTimingFunction&) = default;
};

} // namespace platform

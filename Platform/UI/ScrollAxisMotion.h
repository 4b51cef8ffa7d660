#pragma once

namespace platform {

// The way a released scroll view travels along one axis, as a pure function of the milliseconds
// since release: an exponential deceleration (the velocity shrinks by `rate` every millisecond)
// towards a resting position, and, where the content runs past an edge while bouncing, a
// critically damped spring back to that edge. Positions are content offsets in points.
class ScrollAxisMotion {
public:
    struct Range {
        double min = 0;
        double max = 0;
    };

    // Deceleration per millisecond of a free scroll and of a paging scroll.
    static constexpr double kNormalRate = 0.998;
    static constexpr double kPagingRate = 0.99;

    // How far a release with `velocity` (points per millisecond) travels before it rests.
    static double travelForVelocity(double velocity, double rate);

    // From `start` with `velocity` (points per millisecond), as the content would move by itself.
    static ScrollAxisMotion natural(double start, double velocity, double rate, Range range,
                                    bool bounces);
    // From `start` to `target`, on a deceleration curve that rests exactly there.
    static ScrollAxisMotion toTarget(double start, double target, double rate, Range range,
                                     bool bounces);

    double positionAt(double milliseconds) const;
    // Points per millisecond; zero once at rest.
    double velocityAt(double milliseconds) const;
    bool isFinishedAt(double milliseconds) const { return milliseconds >= duration_; }
    double restingPosition() const { return rest_; }
    // Whether the content moves at all.
    bool moves() const { return duration_ > 0; }

private:
    ScrollAxisMotion() = default;
    void decayTowards(double start, double target, double rate);
    void springFrom(double startTime, double edge, double displacement, double velocity);
    double decayPosition(double milliseconds) const;

    double start_ = 0;
    double decayTarget_ = 0;
    double rate_ = kNormalRate;
    double decayEnd_ = 0;
    bool spring_ = false;
    double springStart_ = 0;
    double edge_ = 0;
    double springDisplacement_ = 0;
    double springVelocity_ = 0;
    double rest_ = 0;
    double duration_ = 0;
};

} // namespace platform

/*
 * Plans the travel along one axis up front, then answers where the content is at a given time. The
 * factories set up a decay curve, a spring, or a decay that hands over to a spring at
 * springStart_. Both setup steps write rest_ and duration_, so where both run springFrom must come
 * last. positionAt picks the phase by time, and velocityAt samples positionAt.
 */
#include "Platform/UI/ScrollAxisMotion.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Stiffness of the bounce-back spring, per millisecond: it settles in about half a second.
constexpr double kSpringOmega = 0.012;
// Closer than this (in points) counts as arrived.
constexpr double kRestThreshold = 0.5;
// A spring that has not settled after this long is snapped to its edge.
constexpr double kLongestSpring = 5000;

// At t = 0 this equals the displacement and its slope equals the velocity, so a spring picks up
// the motion before it without a jump.
double springOffset(double displacement, double velocity, double t) {
    return (displacement + (velocity + kSpringOmega * displacement) * t) *
           std::exp(-kSpringOmega * t);
}

} // namespace

// The velocity summed over endless decay; `rate` must lie between 0 and 1. At 0.998 the factor is
// about 499.5, so 1 point per millisecond travels about 500 points.
double ScrollAxisMotion::travelForVelocity(double velocity, double rate) {
    return velocity * (-1.0 / std::log(rate));
}

void ScrollAxisMotion::decayTowards(double start, double target, double rate) {
    start_ = start;
    decayTarget_ = target;
    rate_ = rate;
    const double distance = std::abs(target - start);
    // Solves distance * rate^t = 0.5 for t: 100 points at 0.998 take about 2646 ms. A shorter,
    // nonzero distance still gets 1 ms so that moves() is true; zero distance gives no motion.
    decayEnd_ = distance > kRestThreshold ? std::log(kRestThreshold / distance) / std::log(rate)
                                          : (distance > 0 ? 1 : 0);
    rest_ = target;
    duration_ = decayEnd_;
}

void ScrollAxisMotion::springFrom(double startTime, double edge, double displacement,
                                  double velocity) {
    spring_ = true;
    springStart_ = startTime;
    edge_ = edge;
    springDisplacement_ = displacement;
    springVelocity_ = velocity;
    // A spring from zero displacement starts below the threshold and peaks at 1 / kSpringOmega,
    // about 83 ms; without that lower limit the search would end at once.
    double t = 1;
    // Past the peak, the first millisecond closer than the threshold ends it.
    while (t < kLongestSpring &&
           (t < 1 / kSpringOmega ||
            std::abs(springOffset(displacement, velocity, t)) >= kRestThreshold))
        ++t;
    rest_ = edge;
    duration_ = startTime + t;
}

double ScrollAxisMotion::decayPosition(double milliseconds) const {
    return start_ + (decayTarget_ - start_) * (1 - std::pow(rate_, milliseconds));
}

ScrollAxisMotion ScrollAxisMotion::natural(double start, double velocity, double rate, Range range,
                                           bool bounces) {
    ScrollAxisMotion motion;
    const double rest = start + travelForVelocity(velocity, rate);
    const bool startInside = start >= range.min && start <= range.max;
    // Released outside the range: a velocity that carries the content back in decays to a rest
    // clamped to the range, otherwise a spring starts at time 0.
    if (!startInside) {
        const double edge = start < range.min ? range.min : range.max;
        const bool comesBack = start < range.min ? rest >= range.min : rest <= range.max;
        if (comesBack) {
            motion.decayTowards(start, std::clamp(rest, range.min, range.max), rate);
        } else {
            motion.start_ = start;
            motion.decayTarget_ = start;
            motion.springFrom(0, edge, start - edge, velocity);
        }
        return motion;
    }
    motion.decayTowards(start, rest, rate);
    if (rest >= range.min && rest <= range.max) return motion;
    // The content runs into an edge: find when, then bounce or stop there.
    const double edge = rest < range.min ? range.min : range.max;
    const double fraction = (edge - start) / (rest - start);
    // Inverts the decay curve: from 0 towards 500 with the edge at 250, the fraction is 0.5 and
    // the hit comes after about 346 ms.
    const double hitTime = fraction < 1 ? std::log(1 - fraction) / std::log(rate) : 0;
    if (!bounces) {
        motion.rest_ = edge;
        motion.duration_ = hitTime;
        return motion;
    }
    // The slope of the decay at the hit, sign included, so the spring leaves the edge at the speed
    // the content arrived with.
    const double speed = (rest - start) * -std::log(rate) * std::pow(rate, hitTime);
    motion.springFrom(hitTime, edge, 0, speed);
    return motion;
}

ScrollAxisMotion ScrollAxisMotion::toTarget(double start, double target, double rate, Range range,
                                            bool bounces) {
    ScrollAxisMotion motion;
    if (!bounces) target = std::clamp(target, range.min, std::max(range.min, range.max));
    motion.decayTowards(start, target, rate);
    if (target < range.min || target > range.max) {
        const double edge = target < range.min ? range.min : range.max;
        motion.springFrom(motion.decayEnd_, edge, target - edge, 0);
    }
    return motion;
}

double ScrollAxisMotion::velocityAt(double milliseconds) const {
    if (isFinishedAt(milliseconds)) return 0;
    constexpr double kStep = 0.5;
    // A difference over half a millisecond to each side; at time 0 the lower sample stays at 0 and
    // the divisor shrinks with it.
    return (positionAt(milliseconds + kStep) - positionAt(std::max(0.0, milliseconds - kStep))) /
           (milliseconds + kStep - std::max(0.0, milliseconds - kStep));
}

double ScrollAxisMotion::positionAt(double milliseconds) const {
    if (milliseconds >= duration_) return rest_;
    if (!spring_ || milliseconds < springStart_) return decayPosition(milliseconds);
    return edge_ + springOffset(springDisplacement_, springVelocity_, milliseconds - springStart_);
}

} // namespace platform

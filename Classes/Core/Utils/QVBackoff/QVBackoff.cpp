#include "Classes/Core/Utils/QVBackoff/QVBackoff.h"

#include <algorithm>

QVBackoff::QVBackoff(double initialDelay, double maximumDelay)
    : initialDelay_(initialDelay), maximumDelay_(std::max(initialDelay, maximumDelay)),
      delay_(initialDelay) {}

double QVBackoff::nextDelay() {
    const double delay = delay_;
    delay_ = std::min(delay_ * 2, maximumDelay_);
    return delay;
}

void QVBackoff::reset() {
    delay_ = initialDelay_;
}

/*
 * Derives each delay from the retry count alone, so resetting the count restarts the sequence.
 */
#include "Classes/Core/Utils/QVBackoff/QVBackoff.h"

#include <algorithm>
#include <cmath>

QVBackoff::QVBackoff(double initialDelay, double maximumDelay, int maximumRetries)
    : initialDelay_(initialDelay), maximumDelay_(maximumDelay), maximumRetries_(maximumRetries) {}

std::optional<double> QVBackoff::nextDelay() {
    if (retries_ >= maximumRetries_) return std::nullopt;
    // ldexp(1.0, n) is 2 to the power n: a first delay of 1 capped at 5 gives 1, 2, 4, 5, 5.
    double delay = std::min(initialDelay_ * std::ldexp(1.0, retries_), maximumDelay_);
    ++retries_;
    return delay;
}

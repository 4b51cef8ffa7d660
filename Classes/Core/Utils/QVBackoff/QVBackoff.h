#pragma once

// The delays of a retrying service: the first delay, then each one double the one before, up to
// the cap. Start again with reset() after a success or when a new run begins.
class QVBackoff {
public:
    QVBackoff(double initialDelay, double maximumDelay);

    // The delay to wait before the next attempt, in seconds.
    double nextDelay();
    void reset();

private:
    double initialDelay_;
    double maximumDelay_;
    double delay_;
};

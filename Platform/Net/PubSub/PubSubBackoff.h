#pragma once

namespace platform {

// Delays between retries: the first, then each twice the last, up to the cap, until reset.
class PubSubBackoff {
public:
    PubSubBackoff(double initialDelay, double maximumDelay)
        : initialDelay_(initialDelay), maximumDelay_(maximumDelay) {}

    double nextDelay();
    void reset() { failures_ = 0; }
    int failures() const { return failures_; }

private:
    double initialDelay_;
    double maximumDelay_;
    int failures_ = 0;
};

} // namespace platform

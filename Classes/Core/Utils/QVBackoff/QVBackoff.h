#pragma once

#include <optional>

// The delays between the tries of one failing operation: doubling from the first, capped, and a
// bound on how many retries there are. A success resets it.
class QVBackoff {
public:
    QVBackoff(double initialDelay, double maximumDelay, int maximumRetries);

    // The delay before the next retry; none once the retries are spent.
    std::optional<double> nextDelay();
    void reset() { retries_ = 0; }
    int retries() const { return retries_; }

private:
    double initialDelay_;
    double maximumDelay_;
    int maximumRetries_;
    int retries_ = 0;
};

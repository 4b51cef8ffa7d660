#include "Platform/Net/PubSub/PubSubBackoff.h"

#include <algorithm>

namespace platform {

double PubSubBackoff::nextDelay() {
    double delay = initialDelay_;
    // Past the cap the doubling stops, so the count never overflows the delay.
    for (int i = 0; i < failures_ && delay < maximumDelay_; ++i)
        delay *= 2;
    ++failures_;
    return std::min(delay, maximumDelay_);
}

} // namespace platform

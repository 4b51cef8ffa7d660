#include "Platform/Net/PubSub/PubSubDuplicateFilter.h"

namespace platform {

bool PubSubDuplicateFilter::admit(const std::string& channel, const std::string& timetoken) {
    // A timetoken has only digits, so the space keeps every key apart.
    std::string key = timetoken + " " + channel;
    if (!seen_.insert(key).second) return false;
    order_.push_back(std::move(key));
    if (order_.size() > kRemembered) {
        seen_.erase(order_.front());
        order_.pop_front();
    }
    return true;
}

void PubSubDuplicateFilter::clear() {
    order_.clear();
    seen_.clear();
}

} // namespace platform

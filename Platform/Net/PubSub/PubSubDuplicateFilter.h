#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>

namespace platform {

// Remembers the latest messages by channel and timetoken, so one delivered twice (the service
// replays after a resume) reaches listeners once. Memory is bounded: the oldest are forgotten.
class PubSubDuplicateFilter {
public:
    static constexpr size_t kRemembered = 1000;

    // True the first time; false for a message already seen.
    bool admit(const std::string& channel, const std::string& timetoken);
    void clear();

private:
    std::deque<std::string> order_;
    std::unordered_set<std::string> seen_;
};

} // namespace platform

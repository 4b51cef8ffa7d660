#pragma once

#include "Server/PubSub/PubSubFault.h"

#include <optional>
#include <string>
#include <vector>

namespace qvserver {

// Faults waiting for the next requests whose path starts with a prefix, first scripted first.
// Not thread-safe: the hub's lock guards it.
class PubSubFaultScript {
public:
    void add(std::string pathPrefix, PubSubFault fault, int count);
    // The fault for this request, used up; nullopt when none is scripted for its path.
    std::optional<PubSubFault> take(const std::string& path);

private:
    struct Entry {
        std::string pathPrefix;
        PubSubFault fault;
        int remaining;
    };

    std::vector<Entry> entries_;
};

} // namespace qvserver

#pragma once

#include <set>
#include <string>

namespace qvserver {

// What one auth key may read, as the service's access manager grants it: the channels and the
// channel groups (each with its presence companion). Such a key may neither publish nor change
// groups.
struct PubSubGrant {
    std::set<std::string> channels;
    std::set<std::string> groups;
};

} // namespace qvserver

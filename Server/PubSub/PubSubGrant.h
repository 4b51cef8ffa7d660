#pragma once

#include <set>
#include <string>

namespace qvserver {

// What one auth key may read, as the service's access manager grants it: the channels and the
// channel groups (each with its presence companion). Such a key may neither publish nor change
// groups. When `uuid` is set, the key subscribes and acts on presence as that uuid only; when
// `owner` is set, it sees and changes only the push registrations its owner made.
struct PubSubGrant {
    std::set<std::string> channels;
    std::set<std::string> groups;
    std::string uuid = {};
    std::string owner = {};
};

} // namespace qvserver

#pragma once

#include "Server/PubSub/PubSubRecordedRequest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvserver {

// A request as the endpoints read it: the recorded form and its path split at "/".
struct PubSubHTTPRequest {
    PubSubRecordedRequest recorded;
    // The decoded path's segments without the leading empty one.
    std::vector<std::string> segments;
    // dropConnections() calls made before the request arrived; a later one drops it.
    uint64_t dropGeneration = 0;
    // Its place among the requests received: a leave of a later one stands against its presence.
    uint64_t arrival = 0;

    std::string param(const std::string& name) const { return recorded.param(name); }
    // A comma list parameter; empty names are dropped.
    std::vector<std::string> listParam(const std::string& name) const;
};

} // namespace qvserver

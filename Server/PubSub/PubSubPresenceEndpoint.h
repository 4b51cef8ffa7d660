/*
 * Declares the entry point for presence requests, whose handle takes the hub's lock that the
 * private helpers rely on.
 */
#pragma once

#include "Server/PubSub/PubSubHTTPAnswer.h"
#include "Server/PubSub/PubSubHTTPRequest.h"

#include <string>
#include <vector>

namespace qvserver {

// A forward declaration is enough, since the class holds just a reference.
class PubSubHub;

// /v2/presence/sub-key/{sub_key}/...: heartbeat, leave, here now and where now.
class PubSubPresenceEndpoint {
public:
    explicit PubSubPresenceEndpoint(PubSubHub& hub) : hub_(hub) {}

    PubSubHTTPAnswer handle(const PubSubHTTPRequest& request);

private:
    // Caller holds the hub's lock.
    PubSubHTTPAnswer heartbeat(const PubSubHTTPRequest& request,
                               const std::vector<std::string>& channels,
                               const std::vector<std::string>& groups);
    PubSubHTTPAnswer hereNow(const PubSubHTTPRequest& request,
                             const std::vector<std::string>& channels,
                             const std::vector<std::string>& groups);

    // Not owned: the hub must outlive this endpoint.
    PubSubHub& hub_;
};

} // namespace qvserver

#pragma once

#include "Server/PubSub/PubSubHTTPAnswer.h"
#include "Server/PubSub/PubSubHTTPRequest.h"
#include "Server/PubSub/PubSubMessageStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvserver {

class PubSubHub;

// GET /v2/subscribe/{sub_key}/{channels}/0: the handshake, and the long poll that answers as
// soon as something newer than the cursor exists on a subscribed channel or group.
class PubSubSubscribeEndpoint {
public:
    explicit PubSubSubscribeEndpoint(PubSubHub& hub) : hub_(hub) {}

    PubSubHTTPAnswer handle(const PubSubHTTPRequest& request);

private:
    struct Subscription {
        std::vector<std::string> channels;
        std::vector<std::string> groups;
    };
    struct Delivery {
        PubSubMessageStore::Message message;
        // The group it came through; empty for a channel subscription.
        std::string match;
    };

    // Caller holds the hub's lock.
    std::vector<Delivery> collect(const Subscription& subscription, uint64_t timetoken) const;
    PubSubHTTPAnswer answer(uint64_t cursor, const std::vector<Delivery>& deliveries) const;

    PubSubHub& hub_;
};

} // namespace qvserver

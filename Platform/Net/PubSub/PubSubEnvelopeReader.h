#pragma once

#include "Platform/Net/PubSub/PubSubEvent.h"

#include <nlohmann/json_fwd.hpp>

namespace platform {

class PubSubSubscriptions;

// Turns one envelope of a subscribe answer into what listeners receive: a message, a presence
// event (from a "-pnpres" channel), or an error status when the envelope is not in the
// protocol's form or came through a subscription this client does not hold.
class PubSubEnvelopeReader {
public:
    static PubSubEvent read(const nlohmann::json& envelope,
                            const PubSubSubscriptions& subscriptions);
};

} // namespace platform

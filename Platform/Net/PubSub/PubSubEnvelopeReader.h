#pragma once

#include "Platform/Foundation/JSONView.h"
#include "Platform/Net/PubSub/PubSubEvent.h"

#include <memory>

namespace platform {

class PubSubSubscriptions;

// Turns one envelope of a subscribe answer into what listeners receive: a message, a presence
// event (from a "-pnpres" channel), or an error status when the envelope is not in the
// protocol's form or came through a subscription this client does not hold. A message reads its
// payload in place, in `source`, which it keeps.
class PubSubEnvelopeReader {
public:
    static PubSubEvent read(JSONView envelope, std::shared_ptr<const void> source,
                            const PubSubSubscriptions& subscriptions);
};

} // namespace platform

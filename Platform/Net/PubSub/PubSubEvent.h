#pragma once

#include "Platform/Net/PubSub/PubSubMessage.h"
#include "Platform/Net/PubSub/PubSubPresenceEvent.h"
#include "Platform/Net/PubSub/PubSubStatus.h"

#include <variant>

namespace platform {

// What the client hands its listeners, in the order it happened.
using PubSubEvent = std::variant<PubSubMessage, PubSubPresenceEvent, PubSubStatus>;

} // namespace platform

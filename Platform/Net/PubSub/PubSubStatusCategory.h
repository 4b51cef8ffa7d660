#pragma once

#include <string_view>

namespace platform {

enum class PubSubStatusCategory {
    // A request other than subscribe succeeded.
    Acknowledgment,
    // The first answer of the subscribe loop for the current channels and groups.
    Connected,
    // The first answer of the subscribe loop after failures.
    Reconnected,
    // Nothing is subscribed any more; the loop has stopped.
    Disconnected,
    // No answer, a time-out, 429 or 5xx; the subscribe loop retries after `retryDelay`.
    NetworkIssues,
    // 403: the auth key may not do this; the subscribe loop stops until a new auth key is set.
    AccessDenied,
    // Another 4xx, or a request the client refused to send (bad name, missing key); the
    // subscribe loop stops until the subscriptions change.
    BadRequest,
    // An answer or message not in the protocol's form, or for a channel not subscribed.
    MalformedResponse,
};

std::string_view pubSubStatusCategoryName(PubSubStatusCategory category);

} // namespace platform

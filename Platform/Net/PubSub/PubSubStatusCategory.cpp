/*
 * Maps each status category to fixed lower-case text, which PubSubStatus::description puts in its
 * log line.
 */
#include "Platform/Net/PubSub/PubSubStatusCategory.h"

namespace platform {

std::string_view pubSubStatusCategoryName(PubSubStatusCategory category) {
    // Without a default case, compilers can warn when a new category has no name here; a value
    // outside the enum falls through to "unknown".
    switch (category) {
    case PubSubStatusCategory::Acknowledgment:
        return "acknowledgment";
    case PubSubStatusCategory::Connected:
        return "connected";
    case PubSubStatusCategory::Reconnected:
        return "reconnected";
    case PubSubStatusCategory::Disconnected:
        return "disconnected";
    case PubSubStatusCategory::NetworkIssues:
        return "network issues";
    case PubSubStatusCategory::AccessDenied:
        return "access denied";
    case PubSubStatusCategory::BadRequest:
        return "bad request";
    case PubSubStatusCategory::MalformedResponse:
        return "malformed response";
    }
    return "unknown";
}

} // namespace platform

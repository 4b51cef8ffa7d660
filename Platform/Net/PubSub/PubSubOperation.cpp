/*
 * Maps each operation to a short readable phrase. The views refer to string literals, so they stay
 * valid for the whole run.
 */
#include "Platform/Net/PubSub/PubSubOperation.h"

namespace platform {

std::string_view pubSubOperationName(PubSubOperation operation) {
    switch (operation) {
    case PubSubOperation::Subscribe:
        return "subscribe";
    case PubSubOperation::Unsubscribe:
        return "unsubscribe";
    case PubSubOperation::Heartbeat:
        return "heartbeat";
    case PubSubOperation::Publish:
        return "publish";
    case PubSubOperation::AddChannelsToGroup:
        return "add channels to group";
    case PubSubOperation::RemoveChannelsFromGroup:
        return "remove channels from group";
    case PubSubOperation::ChannelsForGroup:
        return "channels for group";
    case PubSubOperation::RemoveGroup:
        return "remove group";
    case PubSubOperation::AddPushNotifications:
        return "add push notifications";
    case PubSubOperation::RemovePushNotifications:
        return "remove push notifications";
    case PubSubOperation::RemoveAllPushNotifications:
        return "remove all push notifications";
    }
    // Serves values outside the enumeration. With no default case in the switch, compilers that
    // check enumerations can warn when a new operation has no phrase.
    return "unknown";
}

} // namespace platform

/*
 * Lists the requests a status can refer to; a new one also needs a case in pubSubOperationName, or
 * it reads as "unknown".
 */
#pragma once

#include <string_view>

namespace platform {

// The request a status reports on.
enum class PubSubOperation {
    Subscribe,
    Unsubscribe,
    Heartbeat,
    Publish,
    AddChannelsToGroup,
    RemoveChannelsFromGroup,
    ChannelsForGroup,
    RemoveGroup,
    AddPushNotifications,
    RemovePushNotifications,
    RemoveAllPushNotifications,
};

std::string_view pubSubOperationName(PubSubOperation operation);

} // namespace platform

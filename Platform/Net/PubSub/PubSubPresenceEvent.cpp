/*
 * Summarizes a presence event in one line, leaving out an empty uuid and a subscription equal to
 * the channel.
 */
#include "Platform/Net/PubSub/PubSubPresenceEvent.h"

namespace platform {

std::string PubSubPresenceEvent::description() const {
    std::string text = "presence " + event;
    if (!uuid.empty()) text += " of " + uuid;
    text += " on " + channel;
    if (subscription != channel) text += " via " + subscription;
    text += ", occupancy " + std::to_string(occupancy);
    return text;
}

} // namespace platform

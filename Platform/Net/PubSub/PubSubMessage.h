#pragma once

#include "Platform/Foundation/JSONView.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

namespace platform {

// One publication received through the subscribe loop.
struct PubSubMessage {
    // The channel it was published on.
    std::string channel;
    // What this client subscribed to that brought it: the channel group for a group
    // subscription, else the channel.
    std::string subscription;
    // The publication's own timetoken; empty when the service gave none.
    std::string timetoken;
    // The publisher's uuid; empty when the service gave none.
    std::string publisher;
    // The JSON value published, read in place in the answer that brought it; listeners map it
    // from there and copy what they keep.
    std::optional<JSONView> payload;
    // Keeps what `payload` reads alive as long as the message.
    std::shared_ptr<const void> payloadSource;
    // The publisher's meta object; null when none was sent.
    std::shared_ptr<const nlohmann::json> userMetadata;

    // Channel, subscription, timetoken and payload size; never the payload itself.
    std::string description() const;
};

} // namespace platform

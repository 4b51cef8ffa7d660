#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

namespace platform {
struct PubSubMessage;
} // namespace platform

// One subscription to a publish/subscribe channel, and the handle its subscriber keeps: listeners
// are told apart by identity. Either handler may be empty, and an empty one is skipped.
class QVPubNubListener : public QVModel<QVPubNubListener, QVBaseObject> {
public:
    // Its `subscription` is the wire identifier of the subscription the delivery came through
    // (the channel group's for a group, the channel's for a plain channel); its payload is set.
    using MessageHandler = std::function<void(const platform::PubSubMessage& message)>;
    // `event` is the service's presence word; `uuid` the client the event is about.
    using PresenceHandler = std::function<void(const std::string& subscribedIdentifier,
                                               const std::string& event, const std::string& uuid)>;

    // A new UUID per listener, set by the publish/subscribe service.
    std::optional<std::string> token;
    MessageHandler messageHandler;
    PresenceHandler presenceHandler;

    static const ObjectMapping& objectMapping();

    // Identity, not the server-object equality of the base: every listener is a subscription
    // of its own, however alike two of them look.
    bool operator==(const QVPubNubListener& other) const { return this == &other; }
};

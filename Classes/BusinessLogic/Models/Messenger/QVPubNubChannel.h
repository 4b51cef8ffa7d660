#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVPubNubListener;

// A channel of the publish/subscribe service: `uniqueID` is its identifier on the wire, `name` the
// logical name the client addresses it by ("messages", "presence", "status", "notifications").
class QVPubNubChannel : public QVModel<QVPubNubChannel, QVBaseObject> {
public:
    std::optional<std::string> name;
    // Local: subscribed as a channel group rather than a plain channel.
    bool group = false;
    // Local: the listeners registered on the channel, in registration order.
    std::optional<std::vector<std::shared_ptr<QVPubNubListener>>> listeners;

    static const ObjectMapping& objectMapping();

    bool isGroup() const { return group; }
};

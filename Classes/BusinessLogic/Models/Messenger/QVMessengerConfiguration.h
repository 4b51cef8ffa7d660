#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVPubNubChannel;

// What the client needs to connect to the publish/subscribe service: the "messenger_config" of
// the server configuration.
class QVMessengerConfiguration : public QVModel<QVMessengerConfiguration, QVBaseObject> {
public:
    std::optional<std::string> subscribeKey;
    std::optional<std::string> publishKey;
    // The access key the client presents to the service.
    std::optional<std::string> apiKey;
    // This device's client identifier at the service: the member's profile identifier, "-" and a
    // device part, since presence events are matched to members by that prefix.
    std::optional<std::string> uuid;
    // Scheme and host the service answers on; none for the hosted service's own address.
    std::optional<std::string> origin;
    // One channel per entry of the "channels" object (logical name to wire identifier), in no
    // meaningful order.
    std::optional<std::vector<std::shared_ptr<QVPubNubChannel>>> pubNubChannels;
    // Group chats may be created and edited.
    bool isGroupEnabled = false;
    bool isNotificationOn = false;
    bool isSoundOn = false;
    // Seconds between the typing events sent, and until a typing notice received times out.
    double typingInterval = 0;

    static const ObjectMapping& objectMapping();
};

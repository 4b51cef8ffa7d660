#pragma once

namespace platform {

class PubSubClient;
struct PubSubMessage;
struct PubSubPresenceEvent;
struct PubSubStatus;

// Hears what a PubSubClient receives, on the client's callback queue. Every method is optional.
class PubSubListener {
public:
    virtual ~PubSubListener() = default;

    virtual void clientDidReceiveMessage(PubSubClient&, const PubSubMessage&) {}
    virtual void clientDidReceivePresenceEvent(PubSubClient&, const PubSubPresenceEvent&) {}
    virtual void clientDidReceiveStatus(PubSubClient&, const PubSubStatus&) {}
};

} // namespace platform

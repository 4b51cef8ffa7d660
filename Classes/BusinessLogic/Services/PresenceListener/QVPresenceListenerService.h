#pragma once

// Who of the member's contacts is online, as it changes in real time.
class QVPresenceListenerService {
public:
    virtual ~QVPresenceListenerService() = default;

    // Subscribes to the channel group "presence" unless it already listens.
    virtual void startListen() = 0;
    // Ends every subscription it keeps and forgets its subscribers.
    virtual void stopListen() = 0;
};

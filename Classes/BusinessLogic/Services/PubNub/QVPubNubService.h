#pragma once

#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"

#include <memory>
#include <string>

// The publish/subscribe client wrapper: channels addressed by their logical names, resolved
// through the messenger configuration. Main queue only; handlers run on the main queue.
class QVPubNubService {
public:
    virtual ~QVPubNubService() = default;

    // Returns the subscription at once; the plain channel is subscribed, and the listener attached,
    // once the messenger configuration is at hand and names the channel.
    virtual std::shared_ptr<QVPubNubListener>
    subscribeToChannelWithNameMessageHandlerPresenceHandler(
        const std::string& name, QVPubNubListener::MessageHandler messageHandler,
        QVPubNubListener::PresenceHandler presenceHandler) = 0;
    // Detaches the listener; a channel left without listeners is unsubscribed.
    virtual void unsubscribe(const std::shared_ptr<QVPubNubListener>& listener) = 0;
    // Drops the messenger configuration and leaves every channel and channel group.
    virtual void resetConfiguration() = 0;
};

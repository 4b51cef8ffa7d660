#pragma once

#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"

#include <functional>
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
    // The same for the channel group of that name; "presence" is subscribed with its presence
    // events.
    virtual std::shared_ptr<QVPubNubListener>
    subscribeToChannelGroupWithNameMessageHandlerPresenceHandler(
        const std::string& name, QVPubNubListener::MessageHandler messageHandler,
        QVPubNubListener::PresenceHandler presenceHandler) = 0;
    // Detaches the listener; a channel left without listeners is unsubscribed.
    virtual void unsubscribe(const std::shared_ptr<QVPubNubListener>& listener) = 0;
    // Registers the device token (raw bytes) on the push gateway of the channel of that name; the
    // completion, which may be empty, learns whether the gateway took it.
    virtual void subscribeForPushNotificationsOnChannelWithNameWithDeviceTokenCompletion(
        const std::string& name, const std::string& deviceToken,
        std::function<void(bool success)> completion) = 0;
    // Removes the device token from that channel's push gateway, at once when a configuration is
    // held, so that a sign-out that resets the configuration next still removes it.
    virtual void unsubscribeFormPushNotificationsOnChannelWithNameWithDeviceToken(
        const std::string& name, const std::string& deviceToken) = 0;
    // Drops the messenger configuration and leaves every channel and channel group.
    virtual void resetConfiguration() = 0;
};

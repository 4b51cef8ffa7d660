#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubService.h"
#include "Platform/Net/PubSub/PubSubListener.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class PubSubClient;
}

class QVMessengerConfiguration;
class QVMessengerConfigurationStorage;
class QVPubNubChannel;

// Builds the client from the first messenger configuration after start or a reset and keeps it
// until the next reset. Main queue only: the client delivers there too. Keys go to the client
// and nowhere else.
class QVPubNubServiceImplementation final
    : public QVBaseService,
      public QVPubNubService,
      public platform::PubSubListener,
      public std::enable_shared_from_this<QVPubNubServiceImplementation> {
public:
    // Replaces the configuration's origin when set and not empty.
    static constexpr const char* kOriginEnvironmentVariable = "QUOVANA_PUBSUB_URL";
    static constexpr int64_t kPresenceHeartbeatValue = 30;
    static constexpr int64_t kPresenceHeartbeatInterval = 15;

    std::shared_ptr<QVMessengerConfigurationStorage> messengerConfigurationStorage;

    std::shared_ptr<QVPubNubListener> subscribeToChannelWithNameMessageHandlerPresenceHandler(
        const std::string& name, QVPubNubListener::MessageHandler messageHandler,
        QVPubNubListener::PresenceHandler presenceHandler) override;
    std::shared_ptr<QVPubNubListener> subscribeToChannelGroupWithNameMessageHandlerPresenceHandler(
        const std::string& name, QVPubNubListener::MessageHandler messageHandler,
        QVPubNubListener::PresenceHandler presenceHandler) override;
    void unsubscribe(const std::shared_ptr<QVPubNubListener>& listener) override;
    void subscribeForPushNotificationsOnChannelWithNameWithDeviceTokenCompletion(
        const std::string& name, const std::string& deviceToken,
        std::function<void(bool success)> completion) override;
    void unsubscribeFormPushNotificationsOnChannelWithNameWithDeviceToken(
        const std::string& name, const std::string& deviceToken) override;
    void resetConfiguration() override;

    // The setting when it is an http or https URL, else the configured origin when it is one,
    // else the hosted service's own address.
    static std::string
    originWithConfiguredOriginSetting(const std::optional<std::string>& configured,
                                      const std::optional<std::string>& setting);

    const std::shared_ptr<QVMessengerConfiguration>& configuration() const {
        return configuration_;
    }
    const std::shared_ptr<platform::PubSubClient>& pubNubClient() const { return pubNubClient_; }

    void clientDidReceiveMessage(platform::PubSubClient& client,
                                 const platform::PubSubMessage& message) override;
    void clientDidReceivePresenceEvent(platform::PubSubClient& client,
                                       const platform::PubSubPresenceEvent& event) override;
    void clientDidReceiveStatus(platform::PubSubClient& client,
                                const platform::PubSubStatus& status) override;

private:
    void
    setupWithConfigurationIfNeeded(const std::shared_ptr<QVMessengerConfiguration>& configuration);
    std::shared_ptr<QVPubNubChannel> channelWithName(const std::string& name) const;
    std::shared_ptr<QVPubNubChannel> channelWithUniqueID(const std::string& uniqueID) const;
    std::shared_ptr<QVPubNubListener>
    subscribeWithNameGroupHandlers(const std::string& name, bool group,
                                   QVPubNubListener::MessageHandler messageHandler,
                                   QVPubNubListener::PresenceHandler presenceHandler);
    void subscribeToChannelWithNameWithListener(const std::string& name,
                                                const std::shared_ptr<QVPubNubListener>& listener);
    void
    subscribeToChannelGroupWithNameWithListener(const std::string& name,
                                                const std::shared_ptr<QVPubNubListener>& listener);
    void removePushNotificationsOnChannelWithName(const std::string& name,
                                                  const std::string& deviceToken);
    // Takes the listener out of those waiting for a configuration; false when it was not there.
    bool takePending(const std::shared_ptr<QVPubNubListener>& listener);
    bool isPending(const std::shared_ptr<QVPubNubListener>& listener) const;
    void subscribeWhenConfigured(const std::string& name, bool group,
                                 const std::shared_ptr<QVPubNubListener>& listener);

    std::shared_ptr<QVMessengerConfiguration> configuration_;
    std::shared_ptr<platform::PubSubClient> pubNubClient_;
    // Listeners waiting for their configuration. One unsubscribed or dropped by a reset before
    // its configuration came is never attached, so it cannot hear the next member's messages.
    std::vector<std::shared_ptr<QVPubNubListener>> pending_;
};

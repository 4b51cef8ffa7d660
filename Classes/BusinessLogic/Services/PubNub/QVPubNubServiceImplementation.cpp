/*
 * Wraps the publish/subscribe client so that callers use logical channel names while the client
 * works with the unique ids from the messenger configuration. A new listener waits in pending_
 * until the configuration is fetched; then the client is set up if needed, the channel is
 * subscribed and the listener joins that channel's list. Incoming messages and presence events are
 * matched to a channel by unique id and handed to its listeners. resetConfiguration undoes all of
 * this, after which a new subscription starts again from the fetch.
 */
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubChannel.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorage.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/UUID.h"
#include "Platform/Net/PubSub/PubSubClient.h"
#include "Platform/Net/PubSub/PubSubConfiguration.h"
#include "Platform/Net/PubSub/PubSubMessage.h"
#include "Platform/Net/PubSub/PubSubPresenceEvent.h"
#include "Platform/Net/PubSub/PubSubStatus.h"
#include "Platform/Net/URLError.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool isWebOrigin(const std::optional<std::string>& origin) {
    return origin && (origin->starts_with("https://") || origin->starts_with("http://")) &&
           origin->find_first_of(" \t\r\n") == std::string::npos;
}

// Lists are replaced as a whole, so a delivery in progress goes on over the list it began with.
std::vector<std::shared_ptr<QVPubNubListener>> listenersOf(const QVPubNubChannel& channel) {
    return channel.listeners.value_or(std::vector<std::shared_ptr<QVPubNubListener>>());
}

// The settings storage's answer to a fetch that a sign-out ended.
bool isSignedOut(const QVError& error) {
    return error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled);
}

// Only the presence group is subscribed with its presence events.
constexpr const char* kPresenceGroupName = "presence";

// The token string carries raw bytes, so each char is copied as one byte with no hex decoding, and
// a zero byte inside it is kept.
std::vector<uint8_t> pushTokenBytes(const std::string& deviceToken) {
    return std::vector<uint8_t>(deviceToken.begin(), deviceToken.end());
}

} // namespace

std::shared_ptr<QVPubNubListener>
QVPubNubServiceImplementation::subscribeToChannelWithNameMessageHandlerPresenceHandler(
    const std::string& name, QVPubNubListener::MessageHandler messageHandler,
    QVPubNubListener::PresenceHandler presenceHandler) {
    return subscribeWithNameGroupHandlers(name, false, std::move(messageHandler),
                                          std::move(presenceHandler));
}

std::shared_ptr<QVPubNubListener>
QVPubNubServiceImplementation::subscribeToChannelGroupWithNameMessageHandlerPresenceHandler(
    const std::string& name, QVPubNubListener::MessageHandler messageHandler,
    QVPubNubListener::PresenceHandler presenceHandler) {
    return subscribeWithNameGroupHandlers(name, true, std::move(messageHandler),
                                          std::move(presenceHandler));
}

std::shared_ptr<QVPubNubListener> QVPubNubServiceImplementation::subscribeWithNameGroupHandlers(
    const std::string& name, bool group, QVPubNubListener::MessageHandler messageHandler,
    QVPubNubListener::PresenceHandler presenceHandler) {
    auto listener = std::make_shared<QVPubNubListener>();
    listener->token = platform::UUID::random().UUIDString();
    listener->messageHandler = std::move(messageHandler);
    listener->presenceHandler = std::move(presenceHandler);
    // Has to come before the fetch: the answer drops any listener that is not pending, and it
    // would do so if it came within the call.
    pending_.push_back(listener);
    subscribeWhenConfigured(name, group, listener);
    return listener;
}

// The settings storage keeps fetching the configuration while it fails; a listener still pending
// asks again, and so joins the next try, until the configuration comes or it is unsubscribed.
void QVPubNubServiceImplementation::subscribeWhenConfigured(
    const std::string& name, bool group, const std::shared_ptr<QVPubNubListener>& listener) {
    // The closure owns the listener but holds the service only weakly, so a fetch under way does
    // not keep the service alive.
    QVRequired(*this, messengerConfigurationStorage, "messengerConfigurationStorage")
        .fetchConfigurationWithCompletion(
            [weak = weak_from_this(), name, group,
             listener](std::shared_ptr<QVMessengerConfiguration> configuration,
                       std::optional<QVError> error) {
                auto self = weak.lock();
                // The listener is no longer pending when unsubscribe or resetConfiguration ran
                // during the fetch; subscribing it now would bring back something already given
                // up.
                if (!self || !self->isPending(listener)) return;
                if (error && !isSignedOut(*error)) {
                    self->subscribeWhenConfigured(name, group, listener);
                    return;
                }
                // Taken out of the pending list before the configuration is tested, so a listener
                // whose fetch ended with a sign-out does not stay behind there. It is then never
                // attached.
                if (!self->takePending(listener) || !configuration) return;
                // Must precede the two calls below: they look names up in configuration_ and use
                // the client without a null test.
                self->setupWithConfigurationIfNeeded(configuration);
                if (group) {
                    self->subscribeToChannelGroupWithNameWithListener(name, listener);
                } else {
                    self->subscribeToChannelWithNameWithListener(name, listener);
                }
            });
}

void QVPubNubServiceImplementation::unsubscribe(const std::shared_ptr<QVPubNubListener>& listener) {
    if (!listener) return;
    // Covers a listener still waiting for the configuration; the loop below covers one already
    // attached to a channel.
    takePending(listener);
    if (!configuration_ || !configuration_->pubNubChannels) return;
    for (const auto& channel : *configuration_->pubNubChannels) {
        auto listeners = listenersOf(*channel);
        std::erase(listeners, listener);
        channel->listeners = listeners;
        // A channel with other listeners stays subscribed: with two on its list, removing one
        // leaves the subscription as it is, and removing the second ends it.
        if (!listeners.empty() || !channel->uniqueID || !pubNubClient_) continue;
        if (channel->isGroup()) {
            // The presence flag mirrors the one used when subscribing, so the presence group also
            // leaves its presence events.
            pubNubClient_->unsubscribeFromChannelGroups({*channel->uniqueID},
                                                        channel->name == kPresenceGroupName);
        } else {
            pubNubClient_->unsubscribeFromChannels({*channel->uniqueID}, false);
        }
    }
}

void QVPubNubServiceImplementation::
    subscribeForPushNotificationsOnChannelWithNameWithDeviceTokenCompletion(
        const std::string& name, const std::string& deviceToken,
        std::function<void(bool success)> completion) {
    QVRequired(*this, messengerConfigurationStorage, "messengerConfigurationStorage")
        .fetchConfigurationWithCompletion(
            [weak = weak_from_this(), name, deviceToken, completion = std::move(completion)](
                std::shared_ptr<QVMessengerConfiguration> configuration, std::optional<QVError>) {
                auto self = weak.lock();
                // Borrows the completion by reference, which is fine as it is used only within
                // this closure; the gateway's later answer gets its own copy.
                auto finish = [&completion](bool success) {
                    if (completion) completion(success);
                };
                // Unlike a listener, a push registration is not tried again: a fetch without a
                // configuration reports failure at once.
                if (!self || !configuration) return finish(false);
                self->setupWithConfigurationIfNeeded(configuration);
                auto channel = self->channelWithName(name);
                if (!channel || !channel->uniqueID) return finish(false);
                self->pubNubClient_->addPushNotificationsOnChannels(
                    {*channel->uniqueID}, pushTokenBytes(deviceToken),
                    platform::PubSubPushType::APNS,
                    [completion](const platform::PubSubStatus& status) {
                        if (completion) completion(!status.isError);
                    });
            });
}

void QVPubNubServiceImplementation::
    unsubscribeFormPushNotificationsOnChannelWithNameWithDeviceToken(
        const std::string& name, const std::string& deviceToken) {
    // With a configuration held, the removal goes out within this call, before the caller can
    // reset anything.
    if (configuration_) return removePushNotificationsOnChannelWithName(name, deviceToken);
    QVRequired(*this, messengerConfigurationStorage, "messengerConfigurationStorage")
        .fetchConfigurationWithCompletion(
            [weak = weak_from_this(), name, deviceToken](std::shared_ptr<QVMessengerConfiguration>,
                                                         std::optional<QVError>) {
                if (auto self = weak.lock())
                    self->removePushNotificationsOnChannelWithName(name, deviceToken);
            });
}

void QVPubNubServiceImplementation::removePushNotificationsOnChannelWithName(
    const std::string& name, const std::string& deviceToken) {
    auto channel = channelWithName(name);
    // Ends quietly when the name is unknown, the channel has no id or there is no client; the
    // caller is told nothing in any of these cases.
    if (!channel || !channel->uniqueID || !pubNubClient_) return;
    pubNubClient_->removePushNotificationsFromChannels(
        {*channel->uniqueID}, pushTokenBytes(deviceToken), platform::PubSubPushType::APNS, {});
}

void QVPubNubServiceImplementation::resetConfiguration() {
    // From here on the channel lookups find nothing, so an event that still arrives is dropped,
    // and the next fetched configuration is accepted by setupWithConfigurationIfNeeded.
    configuration_.reset();
    // Cleared before the storage is reset, so that an answer the reset sets off finds no pending
    // listener and does not ask again.
    pending_.clear();
    // The client object is kept after leaving its channels, and is replaced at the next setup.
    if (pubNubClient_) pubNubClient_->unsubscribeFromAll();
    QVRequired(*this, messengerConfigurationStorage, "messengerConfigurationStorage").reset();
}

std::string QVPubNubServiceImplementation::originWithConfiguredOriginSetting(
    const std::optional<std::string>& configured, const std::optional<std::string>& setting) {
    if (isWebOrigin(setting)) return *setting;
    if (isWebOrigin(configured)) return *configured;
    return platform::PubSubConfiguration().origin;
}

void QVPubNubServiceImplementation::clientDidReceiveMessage(
    platform::PubSubClient&, const platform::PubSubMessage& message) {
    // The message names its subscription by unique id, not by logical name. One that matches no
    // channel, or has no payload, goes to nobody.
    auto channel = channelWithUniqueID(message.subscription);
    if (!channel || !message.payload) return;
    for (const auto& listener : listenersOf(*channel)) {
        if (listener->messageHandler) listener->messageHandler(message);
    }
}

void QVPubNubServiceImplementation::clientDidReceivePresenceEvent(
    platform::PubSubClient&, const platform::PubSubPresenceEvent& event) {
    auto channel = channelWithUniqueID(event.subscription);
    // The configuration may list the channel under its presence id. An event for "g1" is looked up
    // as "g1" first and then as "g1-pnpres".
    if (!channel) channel = channelWithUniqueID(event.subscription + "-pnpres");
    if (!channel) return;
    for (const auto& listener : listenersOf(*channel)) {
        // Handlers get the subscription as the event names it, without the suffix tried above.
        if (listener->presenceHandler)
            listener->presenceHandler(event.subscription, event.event, event.uuid);
    }
}

void QVPubNubServiceImplementation::clientDidReceiveStatus(platform::PubSubClient&,
                                                           const platform::PubSubStatus& status) {
    // Status changes are only logged; no listener hears of a lost or restored connection from
    // here.
    platform::Console::log("[PUBNUB RECEIVED STATUS] " + status.description());
}

void QVPubNubServiceImplementation::setupWithConfigurationIfNeeded(
    const std::shared_ptr<QVMessengerConfiguration>& configuration) {
    // The first configuration stays in force until resetConfiguration. Each listener and push
    // registration calls this, and the early return keeps them all on one client instead of
    // replacing it and losing its subscriptions.
    if (configuration_) return;
    configuration_ = configuration;
    platform::PubSubConfiguration client;
    std::optional<std::string> setting;
    // getenv gives null for an unset variable, from which a string must not be built; the setting
    // then stays empty and the configured origin is considered.
    if (const char* value = std::getenv(kOriginEnvironmentVariable)) setting = value;
    client.origin = originWithConfiguredOriginSetting(configuration->origin, setting);
    // Missing keys and a missing uuid become empty strings, so an incomplete configuration still
    // creates a client.
    client.subscribeKey = configuration->subscribeKey.value_or("");
    client.authKey = configuration->apiKey.value_or("");
    client.uuid = configuration->uuid.value_or("");
    client.presenceHeartbeatValue = kPresenceHeartbeatValue;
    client.presenceHeartbeatInterval = kPresenceHeartbeatInterval;
    client.heartbeatNotifications = platform::PubSubHeartbeatNotifications::Failures;
    client.loggingEnabled = true;
    pubNubClient_ = platform::PubSubClient::clientWithConfiguration(std::move(client));
    // Needs the service to be owned by a shared_ptr. Without this registration none of the
    // clientDidReceive methods would be called.
    pubNubClient_->addListener(shared_from_this());
}

std::shared_ptr<QVPubNubChannel>
QVPubNubServiceImplementation::channelWithName(const std::string& name) const {
    if (!configuration_ || !configuration_->pubNubChannels) return nullptr;
    for (const auto& channel : *configuration_->pubNubChannels) {
        // Null entries are skipped, and when two channels share a name the first one in the
        // configuration is used.
        if (channel && channel->name == name) return channel;
    }
    return nullptr;
}

std::shared_ptr<QVPubNubChannel>
QVPubNubServiceImplementation::channelWithUniqueID(const std::string& uniqueID) const {
    if (!configuration_ || !configuration_->pubNubChannels) return nullptr;
    for (const auto& channel : *configuration_->pubNubChannels) {
        // The comparison is between an optional and a string, so a channel without an id matches
        // nothing, not even an empty id.
        if (channel && channel->uniqueID == uniqueID) return channel;
    }
    return nullptr;
}

void QVPubNubServiceImplementation::subscribeToChannelWithNameWithListener(
    const std::string& name, const std::shared_ptr<QVPubNubListener>& listener) {
    auto channel = channelWithName(name);
    // A name the configuration does not list ends here: the listener is no longer pending and is
    // attached nowhere, though the caller still holds it.
    if (!channel || !channel->uniqueID) return;
    // Recorded on the channel so that unsubscribe can later choose between leaving a channel and
    // leaving a group.
    channel->group = false;
    // Requested for every new listener, even when the channel already has one. A plain channel is
    // subscribed without presence events, whatever handlers the listener has.
    pubNubClient_->subscribeToChannels({*channel->uniqueID}, false);
    auto listeners = listenersOf(*channel);
    listeners.push_back(listener);
    channel->listeners = std::move(listeners);
}

// Only looks, so a failed fetch can ask again while the listener keeps its place; takePending is
// the one that removes it. Listeners are compared by pointer, not by token.
bool QVPubNubServiceImplementation::isPending(
    const std::shared_ptr<QVPubNubListener>& listener) const {
    return std::find(pending_.begin(), pending_.end(), listener) != pending_.end();
}

void QVPubNubServiceImplementation::subscribeToChannelGroupWithNameWithListener(
    const std::string& name, const std::shared_ptr<QVPubNubListener>& listener) {
    auto channel = channelWithName(name);
    if (!channel || !channel->uniqueID) return;
    channel->group = true;
    // Only the group named "presence" passes true; for other groups the client is not asked for
    // presence events.
    pubNubClient_->subscribeToChannelGroups({*channel->uniqueID}, name == kPresenceGroupName);
    auto listeners = listenersOf(*channel);
    listeners.push_back(listener);
    // The listener is added to a copy that then replaces the channel's list, so one attached from
    // inside a handler first takes part in the next delivery.
    channel->listeners = std::move(listeners);
}

// Tells whether the listener was still waiting and removes it in the same step, so it can be
// attached once at most. A second call for the same listener returns false, which unsubscribe may
// ignore.
bool QVPubNubServiceImplementation::takePending(const std::shared_ptr<QVPubNubListener>& listener) {
    auto found = std::find(pending_.begin(), pending_.end(), listener);
    if (found == pending_.end()) return false;
    pending_.erase(found);
    return true;
}

/*
 * Passes each call of the publisher interface straight to the in-process publish/subscribe
 * service. It keeps no state but a reference, so the service must outlive it, and as there is no
 * lock here, thread safety rests on the service.
 */
#include "Server/Messaging/PubSubMessagePublisher.h"

#include "Server/PubSub/PubSubServer.h"

#include "Platform/Foundation/JSON.h"

namespace server {

void PubSubMessagePublisher::publish(const std::string& channel, const nlohmann::json& message) {
    // The fixed publisher id marks the traffic as the server's own, whichever member caused it.
    service_.publish(channel, message, nullptr, kPublisherID);
}

void PubSubMessagePublisher::addChannelsToGroup(const std::string& group,
                                                const std::vector<std::string>& channels) {
    service_.addChannelsToGroup(group, channels);
}

void PubSubMessagePublisher::removeChannelsFromGroup(const std::string& group,
                                                     const std::vector<std::string>& channels) {
    service_.removeChannelsFromGroup(group, channels);
}

void PubSubMessagePublisher::grantReading(const std::string& authKey,
                                          const std::vector<std::string>& channels,
                                          const std::vector<std::string>& groups,
                                          const std::string& clientUUID,
                                          const std::string& memberID) {
    // The grant is filled by position: channels, groups, client uuid, member id. The last two are
    // both strings, so swapping them would still compile but would tie the key to the wrong
    // identity.
    service_.grant(
        authKey,
        {{channels.begin(), channels.end()}, {groups.begin(), groups.end()}, clientUUID, memberID});
}

void PubSubMessagePublisher::revoke(const std::string& authKey) {
    service_.revoke(authKey);
}

void PubSubMessagePublisher::leave(const std::string& clientUUID) {
    service_.leave(clientUUID);
}

void PubSubMessagePublisher::joinChannels(const std::string& uuid,
                                          const std::vector<std::string>& channels) {
    service_.join(uuid, channels);
}

void PubSubMessagePublisher::leaveChannels(const std::string& uuid,
                                           const std::vector<std::string>& channels) {
    // Unlike the call with a uuid alone, this one names the channels to leave, so the client's
    // presence elsewhere is not part of the request.
    service_.leave(uuid, channels);
}

std::vector<std::string> PubSubMessagePublisher::occupants(const std::string& channel) const {
    return service_.occupants(channel);
}

} // namespace server

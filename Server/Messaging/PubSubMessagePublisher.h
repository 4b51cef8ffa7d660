#pragma once

#include "Server/Messaging/MessagePublisher.h"

namespace qvserver {
class PubSubServer;
}

namespace server {

// Hands the traffic to the publish/subscribe service running in this process.
class PubSubMessagePublisher final : public MessagePublisher {
public:
    // The uuid subscribers see as the publisher ("i"). Without a "-", so that no client takes it
    // for a member's own client.
    static constexpr const char* kPublisherID = "quovana";

    explicit PubSubMessagePublisher(qvserver::PubSubServer& service) : service_(service) {}

    void publish(const std::string& channel, const nlohmann::json& message) override;
    void addChannelsToGroup(const std::string& group,
                            const std::vector<std::string>& channels) override;
    void removeChannelsFromGroup(const std::string& group,
                                 const std::vector<std::string>& channels) override;
    void grantReading(const std::string& authKey, const std::vector<std::string>& channels,
                      const std::vector<std::string>& groups, const std::string& clientUUID,
                      const std::string& memberID) override;
    void revoke(const std::string& authKey) override;
    void leave(const std::string& clientUUID) override;
    void joinChannels(const std::string& uuid, const std::vector<std::string>& channels) override;
    void leaveChannels(const std::string& uuid, const std::vector<std::string>& channels) override;
    std::vector<std::string> occupants(const std::string& channel) const override;

private:
    qvserver::PubSubServer& service_;
};

} // namespace server

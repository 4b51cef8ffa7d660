#pragma once

#include "Server/Messaging/MessagePublisher.h"

#include "Platform/Foundation/JSON.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace server {

// Keeps what was published, the groups' channels, the keys' grants and the clients made to leave
// in memory, for tests.
class RecordingMessagePublisher final : public MessagePublisher {
public:
    struct Publication {
        std::string channel;
        nlohmann::json message;
    };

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

    std::vector<Publication> publications() const;
    std::set<std::string> channelsInGroup(const std::string& group) const;
    // The channels and groups the key may read, in one sorted list; empty without a grant.
    std::vector<std::string> grantOf(const std::string& authKey) const;
    // The clients made to leave, in order.
    std::vector<std::string> leftClients() const;

private:
    mutable std::mutex mutex_;
    std::vector<Publication> publications_;
    std::map<std::string, std::set<std::string>> groups_;
    std::map<std::string, std::vector<std::string>> grants_;
    std::vector<std::string> leftClients_;
    // channel → uuids present
    std::map<std::string, std::set<std::string>> occupants_;
};

} // namespace server

#pragma once

#include "Server/Messaging/MessagePublisher.h"

#include "Platform/Foundation/JSON.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace server {

// Keeps what was published and the groups' channels in memory, for tests and until the
// publish/subscribe service runs beside the API.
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

    std::vector<Publication> publications() const;
    std::set<std::string> channelsInGroup(const std::string& group) const;

private:
    mutable std::mutex mutex_;
    std::vector<Publication> publications_;
    std::map<std::string, std::set<std::string>> groups_;
};

} // namespace server

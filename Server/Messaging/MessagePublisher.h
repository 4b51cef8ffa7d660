#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace server {

// Where the REST side hands real-time traffic to the publish/subscribe service: publications on
// a channel, and the channel groups through which each member receives their chats.
// Implementations are called from request threads at once and must be thread-safe.
class MessagePublisher {
public:
    virtual ~MessagePublisher() = default;

    virtual void publish(const std::string& channel, const nlohmann::json& message) = 0;
    virtual void addChannelsToGroup(const std::string& group,
                                    const std::vector<std::string>& channels) = 0;
    virtual void removeChannelsFromGroup(const std::string& group,
                                         const std::vector<std::string>& channels) = 0;
};

} // namespace server

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace server {

// Where the REST side hands real-time traffic to the publish/subscribe service: publications on
// a channel, the channel groups through which each member receives their chats, and what each
// session's auth key may read there. Implementations are called from request threads at once and
// must be thread-safe.
class MessagePublisher {
public:
    virtual ~MessagePublisher() = default;

    virtual void publish(const std::string& channel, const nlohmann::json& message) = 0;
    virtual void addChannelsToGroup(const std::string& group,
                                    const std::vector<std::string>& channels) = 0;
    virtual void removeChannelsFromGroup(const std::string& group,
                                         const std::vector<std::string>& channels) = 0;
    // The key may read these channels and groups only (replacing what it could read before), and
    // acts as `clientUUID` only, with the push registrations of `memberID` only.
    virtual void grantReading(const std::string& authKey, const std::vector<std::string>& channels,
                              const std::vector<std::string>& groups, const std::string& clientUUID,
                              const std::string& memberID) = 0;
    virtual void revoke(const std::string& authKey) = 0;
    // The client leaves every channel it is present on, as its own leave would make it.
    virtual void leave(const std::string& clientUUID) = 0;
    // The server's own client `uuid` is present on the channels until it leaves them.
    virtual void joinChannels(const std::string& uuid,
                              const std::vector<std::string>& channels) = 0;
    virtual void leaveChannels(const std::string& uuid,
                               const std::vector<std::string>& channels) = 0;
    // The uuids present on the channel.
    virtual std::vector<std::string> occupants(const std::string& channel) const = 0;
};

} // namespace server

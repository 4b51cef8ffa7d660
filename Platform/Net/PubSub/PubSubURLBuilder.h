#pragma once

#include "Platform/Net/PubSub/PubSubConfiguration.h"
#include "Platform/Net/PubSub/PubSubPushType.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The service's request URLs. Every name and value is percent-encoded (only A-Z a-z 0-9 - _ . ~
// stay as they are); lists join the encoded names with a literal ",". Every URL carries the
// uuid, the client's name and, when set, the auth key.
class PubSubURLBuilder {
public:
    using Query = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kClientName = "Quovana-CPP/1.0";

    PubSubURLBuilder(const PubSubConfiguration& configuration, std::string authKey);

    // The handshake when `timetoken` is "0"; `region` only after it.
    std::string subscribe(const std::vector<std::string>& channels,
                          const std::vector<std::string>& groups, const std::string& timetoken,
                          std::optional<int64_t> region) const;
    std::string heartbeat(const std::vector<std::string>& channels,
                          const std::vector<std::string>& groups) const;
    std::string leave(const std::vector<std::string>& channels,
                      const std::vector<std::string>& groups) const;
    // The message goes in the body.
    std::string publish(const std::string& channel) const;
    // `query` holds "add" or "remove" with its list, or nothing to list the channels.
    std::string channelGroup(const std::string& group, const Query& query) const;
    std::string removeChannelGroup(const std::string& group) const;
    std::string pushChannels(const std::string& token, PubSubPushType type,
                             const Query& query) const;
    std::string removePushDevice(const std::string& token, PubSubPushType type) const;

    static std::string encodedList(const std::vector<std::string>& names);

private:
    std::string url(const std::string& path, Query query) const;
    std::string presence(const std::vector<std::string>& channels,
                         const std::vector<std::string>& groups, const std::string& action,
                         Query query) const;
    std::string subKeyPath(const std::string& area) const;

    std::string origin_;
    std::string subscribeKey_;
    std::string publishKey_;
    std::string uuid_;
    std::string authKey_;
    int64_t presenceHeartbeatValue_;
};

} // namespace platform

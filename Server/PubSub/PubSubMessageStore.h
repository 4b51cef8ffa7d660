#pragma once

#include "Server/PubSub/PubSubStoredMessage.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qvserver {

// The latest messages of every channel, oldest first, so a subscriber that comes back with an
// older timetoken gets what it missed. Not thread-safe: the hub's lock guards it.
class PubSubMessageStore {
public:
    using Message = std::shared_ptr<const PubSubStoredMessage>;

    explicit PubSubMessageStore(size_t keptPerChannel) : keptPerChannel_(keptPerChannel) {}

    // Timetokens must grow from one call to the next.
    void append(Message message);
    // The channel's messages newer than `timetoken`, oldest first, appended to `out`.
    void collectNewer(const std::string& channel, uint64_t timetoken,
                      std::vector<Message>& out) const;

private:
    size_t keptPerChannel_;
    std::unordered_map<std::string, std::deque<Message>> channels_;
};

} // namespace qvserver

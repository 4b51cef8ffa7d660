/*
 * Keeps a bounded queue of messages per channel and finds the newer ones by binary search, which
 * relies on append getting growing timetokens.
 */
#include "Server/PubSub/PubSubMessageStore.h"

#include <algorithm>

namespace qvserver {

void PubSubMessageStore::append(Message message) {
    auto& kept = channels_[message->channel];
    kept.push_back(std::move(message));
    // With a limit of 0 even the message just added goes.
    while (kept.size() > keptPerChannel_)
        kept.pop_front();
}

void PubSubMessageStore::collectNewer(const std::string& channel, uint64_t timetoken,
                                      std::vector<Message>& out) const {
    auto found = channels_.find(channel);
    if (found == channels_.end()) return;
    const auto& kept = found->second;
    // upper_bound skips an equal timetoken: of 10, 20, 30 with 20 given, only 30 is copied.
    auto first = std::upper_bound(
        kept.begin(), kept.end(), timetoken,
        [](uint64_t token, const Message& message) { return token < message->timetoken; });
    out.insert(out.end(), first, kept.end());
}

} // namespace qvserver

#pragma once

#include "Server/Core/ServerTimers.h"
#include "Server/Messaging/LivePartnerOptions.h"
#include "Server/Store/ChatStore.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

class ServerContext;

// The other member of a one-to-one chat, while that member is signed in nowhere, acts as a person
// would: present on the chat while the member is, and answering each message the member writes
// with "viewed", a while of typing and a short reply. Everything it does goes through the chat
// service on the server's own timers, never on a request's thread. Thread-safe.
class LivePartner {
public:
    // The suffix of a partner's client uuid at the publish/subscribe service.
    static constexpr const char* kUUIDSuffix = "-partner";

    LivePartner(ServerContext& context, LivePartnerOptions options);
    ~LivePartner();
    LivePartner(const LivePartner&) = delete;
    LivePartner& operator=(const LivePartner&) = delete;

    // A member sent `entry` to the chat; a resent message is answered once.
    void messageSent(const ChatStore::Chat& chat, const ChatStore::Entry& entry);
    // Someone joined or left the channel; the partner follows the member's presence there.
    void presenceChanged(const std::string& channel, const std::string& uuid);
    // Pending reactions are dropped; nothing happens afterwards.
    void stop();

private:
    // The chat's member who answers for `writerID`: the other member of a one-to-one chat, when
    // that member has no session anywhere.
    std::optional<std::string> partnerOf(const ChatStore::Chat& chat, const std::string& writerID);
    void react(const std::string& chatID, const std::string& partnerID,
               const ChatStore::Entry& entry);
    void followPresence(const std::string& chatID);
    static std::string uuidOf(const std::string& profileID) { return profileID + kUUIDSuffix; }
    static std::string replyTo(int64_t seq);

    ServerContext& context_;
    const LivePartnerOptions options_;
    std::mutex mutex_;
    // The newest message of each chat the partner has reacted to.
    std::map<std::string, int64_t> answered_;
    ServerTimers timers_;
};

} // namespace server

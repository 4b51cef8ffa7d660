#pragma once

#include "Server/PubSub/PubSubChannelGroups.h"
#include "Server/PubSub/PubSubFaultScript.h"
#include "Server/PubSub/PubSubGrant.h"
#include "Server/PubSub/PubSubMessageStore.h"
#include "Server/PubSub/PubSubPresenceChange.h"
#include "Server/PubSub/PubSubPresenceTable.h"
#include "Server/PubSub/PubSubPushRegistry.h"
#include "Server/PubSub/PubSubRecordedRequest.h"
#include "Server/PubSub/PubSubServerOptions.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace qvserver {

// The service's state behind one lock: messages, groups, presence, push registrations, access
// keys and the held subscribe requests waiting for news. Methods that take no lock expect the
// caller to hold it.
class PubSubHub {
public:
    using Lock = std::unique_lock<std::mutex>;
    using PresenceObserver = std::function<void(const PubSubPresenceChange&)>;

    static constexpr const char* kPresenceSuffix = "-pnpres";
    static bool isPresenceName(const std::string& name);
    // The name without its "-pnpres".
    static std::string baseName(const std::string& name);

    explicit PubSubHub(PubSubServerOptions options);

    const PubSubServerOptions& options() const { return options_; }
    Lock lock() { return Lock(mutex_); }

    std::chrono::system_clock::time_point now() const;
    // Every timetoken issued so far is at most this one; the next is greater.
    uint64_t lastTimetoken() const { return lastTimetoken_; }
    // Stores the message, hands it to registered devices and wakes the held requests.
    uint64_t publish(const std::string& channel, nlohmann::json payload, nlohmann::json meta,
                     std::string publisher);
    // Publishes each change on "<channel>-pnpres" and queues it for the observer.
    void publishPresence(const std::vector<PubSubPresenceTable::Change>& changes);
    void expirePresence();
    // The uuid is present, for `timeoutSeconds`, on the channels and the groups' member channels
    // (not on presence channels), except those it left after the request's `arrival`. A state
    // keyed by channel names is split among them.
    void announcePresence(const std::string& uuid, const std::vector<std::string>& channels,
                          const std::vector<std::string>& groups, uint64_t timeoutSeconds,
                          const nlohmann::json& state, uint64_t arrival);
    void leavePresence(const std::string& uuid, const std::vector<std::string>& channels,
                       const std::vector<std::string>& groups, uint64_t arrival);
    // The place of a request among those received, for the presence it announces or leaves. Needs
    // no lock: the listener's accept loop takes one for every connection it hands to a thread.
    uint64_t nextArrival() { return ++arrivals_; }

    PubSubMessageStore& messages() { return messages_; }
    PubSubChannelGroups& groups() { return groups_; }
    PubSubPresenceTable& presence() { return presence_; }
    PubSubPushRegistry& push() { return push_; }
    PubSubFaultScript& faults() { return faults_; }

    void setAuthKeys(std::set<std::string> keys) { authKeys_ = std::move(keys); }
    void grant(const std::string& authKey, PubSubGrant grant) {
        grants_[authKey] = std::move(grant);
    }
    // Wakes the held requests, so those of the key end at once.
    void revoke(const std::string& authKey);
    // Full access: publishing and managing groups. Nobody is checked while no keys and no grants
    // are set.
    bool isAuthorized(const std::string& authKey) const;
    // Reading (subscribe, presence, push registration) the channels and groups, or their
    // presence companions: a key with full access, or one whose grant names each of them.
    bool mayRead(const std::string& authKey, const std::vector<std::string>& channels,
                 const std::vector<std::string>& groups) const;

    // Whether the key may subscribe and act on presence as `uuid`.
    bool mayActAs(const std::string& authKey, const std::string& uuid) const;
    // Whose key it is (whose push registrations it sees and changes, whose held requests it counts
    // with); empty for a key with full access or one granted to nobody in particular.
    std::string ownerOf(const std::string& authKey) const;

    void record(PubSubRecordedRequest request);
    std::vector<PubSubRecordedRequest> requests() const;

    // Held requests. A newer subscribe of the same uuid supersedes an older one still held (its
    // client has given up on it), and so does one of the same owner past the owner's bound
    // (`heldPerOwner`, the oldest first); dropConnections() and stop() end every held request.
    uint64_t beginSubscribe(const std::string& uuid, const std::string& owner);
    bool isSuperseded(const std::string& uuid, uint64_t generation) const;
    void endSubscribe(const std::string& uuid, uint64_t generation, const std::string& owner);
    // Supersedes the oldest held request of whoever holds the most (an owner, or a uuid whose key
    // has none), so its thread serves a request that waits for one; false when none is held.
    bool shedHeldRequest();
    size_t heldRequestCount() const;
    uint64_t dropGeneration() const { return dropGeneration_; }
    void dropConnections();
    bool isStopping() const { return stopping_; }
    // True once the client of the request on this thread has closed its connection.
    bool clientHasGone() const { return options_.clientHasGone && options_.clientHasGone(); }
    void stop();
    void wait(Lock& lock, std::chrono::steady_clock::time_point until);

    // Called without the lock, one change at a time, on the thread that caused the change.
    void setPresenceObserver(PresenceObserver observer);
    // Hands queued changes to the observer with the lock released for the call.
    void notifyPresenceObserver(Lock& lock);

private:
    static std::string holderOf(const std::string& uuid, const std::string& owner);
    uint64_t issueTimetoken();
    std::vector<std::string> presenceChannels(const std::vector<std::string>& channels,
                                              const std::vector<std::string>& groups) const;

    PubSubServerOptions options_;
    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t lastTimetoken_ = 0;
    std::atomic<uint64_t> arrivals_ = 0;
    PubSubMessageStore messages_;
    PubSubChannelGroups groups_;
    PubSubPresenceTable presence_;
    PubSubPushRegistry push_;
    PubSubFaultScript faults_;
    std::set<std::string> authKeys_;
    std::map<std::string, PubSubGrant> grants_;
    std::deque<PubSubRecordedRequest> requests_;
    std::map<std::string, uint64_t> subscribeGenerations_;
    // The held requests' generations, oldest first, by owner (or by uuid for keys of nobody).
    std::map<std::string, std::deque<uint64_t>> heldByHolder_;
    std::set<uint64_t> pushedOut_;
    uint64_t nextGeneration_ = 1;
    uint64_t dropGeneration_ = 0;
    bool stopping_ = false;
    std::mutex observerMutex_;
    PresenceObserver observer_;
    std::vector<PubSubPresenceChange> unobserved_;
};

} // namespace qvserver

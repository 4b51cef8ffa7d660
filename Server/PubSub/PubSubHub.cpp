/*
 * Holds the state the endpoints share and turns changes to it into messages with rising
 * timetokens. The presence table collects changes, which are published as events and queued until
 * notifyPresenceObserver hands them over. A held subscribe starts with beginSubscribe, waits on
 * the one condition variable that publishing, revoking, superseding, dropping and stopping signal,
 * and must finish with endSubscribe.
 */
#include "Server/PubSub/PubSubHub.h"

#include <algorithm>

namespace qvserver {

namespace {

// A day; longer presence time-outs are cut to it.
constexpr uint64_t kMaximumPresenceTimeout = 86'400;

// Timetokens count 100-nanosecond steps since the Unix epoch.
using TimetokenUnits = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

} // namespace

bool PubSubHub::isPresenceName(const std::string& name) {
    return name.ends_with(kPresenceSuffix);
}

// Takes off one suffix at most: "a-pnpres" gives "a", "a-pnpres-pnpres" gives "a-pnpres".
std::string PubSubHub::baseName(const std::string& name) {
    return isPresenceName(name)
               ? name.substr(0, name.size() - std::string_view(kPresenceSuffix).size())
               : name;
}

// options_ must stay declared before messages_ and push_, whose initialisers read it.
PubSubHub::PubSubHub(PubSubServerOptions options)
    : options_(std::move(options)), messages_(options_.messagesKeptPerChannel),
      push_(options_.requestsKept) {
    // Moves lastTimetoken_ off zero, so there is a position to read from before the first publish.
    issueTimetoken();
}

std::chrono::system_clock::time_point PubSubHub::now() const {
    return options_.clock ? options_.clock() : std::chrono::system_clock::now();
}

uint64_t PubSubHub::issueTimetoken() {
    auto units = std::chrono::duration_cast<TimetokenUnits>(now().time_since_epoch()).count();
    // Timetokens rise even when the clock stands still or steps back: after 1000, a clock at 990
    // gives 1001 and one at 5000 gives 5000. A time before the epoch counts as 0, as a negative
    // value would turn huge in the unsigned cast.
    lastTimetoken_ =
        std::max(lastTimetoken_ + 1, static_cast<uint64_t>(std::max<int64_t>(units, 0)));
    return lastTimetoken_;
}

uint64_t PubSubHub::publish(const std::string& channel, nlohmann::json payload, nlohmann::json meta,
                            std::string publisher) {
    const uint64_t timetoken = issueTimetoken();
    // Delivery comes before the append, which moves the payload away.
    push_.deliver(channel, payload);
    messages_.append(std::make_shared<const PubSubStoredMessage>(PubSubStoredMessage{
        timetoken, channel, std::move(payload), std::move(meta), std::move(publisher)}));
    changed_.notify_all();
    return timetoken;
}

void PubSubHub::publishPresence(const std::vector<PubSubPresenceTable::Change>& changes) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
    for (const auto& change : changes) {
        nlohmann::json event = {{"action", change.action},
                                {"uuid", change.uuid},
                                {"timestamp", seconds},
                                {"occupancy", change.occupancy}};
        if (change.state.is_object()) event["state"] = change.state;
        // Each event goes through publish, so it gets its own timetoken and wakes held requests
        // like an ordinary message.
        uint64_t timetoken =
            publish(change.channel + kPresenceSuffix, std::move(event), nullptr, {});
        unobserved_.push_back({change.channel, change.action, change.uuid, change.occupancy,
                               std::to_string(timetoken)});
    }
}

void PubSubHub::expirePresence() {
    std::vector<PubSubPresenceTable::Change> changes;
    presence_.expire(now(), changes);
    publishPresence(changes);
}

std::vector<std::string> PubSubHub::presenceChannels(const std::vector<std::string>& channels,
                                                     const std::vector<std::string>& groups) const {
    std::vector<std::string> present;
    for (const auto& channel : channels)
        if (!isPresenceName(channel)) present.push_back(channel);
    for (const auto& group : groups)
        if (!isPresenceName(group))
            for (const auto& member : groups_.channels(group))
                present.push_back(member);
    return present;
}

void PubSubHub::announcePresence(const std::string& uuid, const std::vector<std::string>& channels,
                                 const std::vector<std::string>& groups, uint64_t timeoutSeconds,
                                 const nlohmann::json& state, uint64_t arrival) {
    const auto present = presenceChannels(channels, groups);
    // One matching channel name is enough to treat the state as keyed. For channels a and b, {"a":
    // {"x": 1}} gives a {"x": 1} and b null, while {"x": 1} goes whole to both.
    const bool keyedByChannel =
        state.is_object() && std::any_of(present.begin(), present.end(), [&](const auto& channel) {
            return state.contains(channel);
        });
    // Cut before the conversion, so a huge time-out cannot overflow the deadline; 90'000 seconds
    // become 86'400.
    const auto deadline =
        now() + std::chrono::seconds(std::min(timeoutSeconds, kMaximumPresenceTimeout));
    std::vector<PubSubPresenceTable::Change> changes;
    for (const auto& channel : present)
        presence_.touch(uuid, channel, deadline,
                        keyedByChannel ? state.value(channel, nlohmann::json()) : state, arrival,
                        changes);
    publishPresence(changes);
}

void PubSubHub::leavePresence(const std::string& uuid, const std::vector<std::string>& channels,
                              const std::vector<std::string>& groups, uint64_t arrival) {
    std::vector<PubSubPresenceTable::Change> changes;
    for (const auto& channel : presenceChannels(channels, groups))
        presence_.leave(uuid, channel, arrival, changes);
    publishPresence(changes);
}

void PubSubHub::revoke(const std::string& authKey) {
    // The session is over: its device gets the member's pushes no more, although its own removal
    // now comes too late to be allowed.
    push_.removeDevicesOfSession(authKey);
    // Only the grant goes; a key listed in authKeys_ keeps its full access.
    grants_.erase(authKey);
    changed_.notify_all();
}

bool PubSubHub::isAuthorized(const std::string& authKey) const {
    // A key that has only a grant gets false here, which sends mayRead, mayActAs and ownerOf on to
    // look up that grant.
    return (authKeys_.empty() && grants_.empty()) || authKeys_.contains(authKey);
}

bool PubSubHub::mayRead(const std::string& authKey, const std::vector<std::string>& channels,
                        const std::vector<std::string>& groups) const {
    if (isAuthorized(authKey)) return true;
    auto grant = grants_.find(authKey);
    if (grant == grants_.end()) return false;
    // Names are compared without their suffix, so a grant for "room" also covers "room-pnpres". An
    // empty list passes.
    auto granted = [](const std::set<std::string>& names, const std::vector<std::string>& asked) {
        for (const auto& name : asked)
            if (!names.contains(baseName(name))) return false;
        return true;
    };
    return granted(grant->second.channels, channels) && granted(grant->second.groups, groups);
}

bool PubSubHub::mayActAs(const std::string& authKey, const std::string& uuid) const {
    if (isAuthorized(authKey)) return true;
    auto grant = grants_.find(authKey);
    return grant != grants_.end() && (grant->second.uuid.empty() || grant->second.uuid == uuid);
}

std::string PubSubHub::ownerOf(const std::string& authKey) const {
    if (isAuthorized(authKey)) return {};
    auto grant = grants_.find(authKey);
    return grant == grants_.end() ? std::string() : grant->second.owner;
}

void PubSubHub::record(PubSubRecordedRequest request) {
    requests_.push_back(std::move(request));
    while (requests_.size() > options_.requestsKept)
        requests_.pop_front();
}

std::vector<PubSubRecordedRequest> PubSubHub::requests() const {
    return {requests_.begin(), requests_.end()};
}

uint64_t PubSubHub::beginSubscribe(const std::string& uuid, const std::string& owner) {
    const uint64_t generation = nextGeneration_++;
    // Overwriting the entry is what supersedes an older subscribe of this uuid, since isSuperseded
    // compares generations.
    subscribeGenerations_[uuid] = generation;
    auto& held = heldByHolder_[holderOf(uuid, owner)];
    held.push_back(generation);
    // With heldPerOwner 2 and 4 and 7 held, generation 9 pushes out 4. Requests without an owner
    // have no such bound.
    while (!owner.empty() && held.size() > options_.heldPerOwner) {
        pushedOut_.insert(held.front());
        held.pop_front();
    }
    changed_.notify_all();
    return generation;
}

bool PubSubHub::isSuperseded(const std::string& uuid, uint64_t generation) const {
    // A missing entry also means superseded: a newer subscribe of the uuid may have ended already
    // and erased it.
    auto found = subscribeGenerations_.find(uuid);
    return found == subscribeGenerations_.end() || found->second != generation ||
           pushedOut_.contains(generation);
}

void PubSubHub::endSubscribe(const std::string& uuid, uint64_t generation,
                             const std::string& owner) {
    auto found = subscribeGenerations_.find(uuid);
    // An older request that ends late must not erase the entry of the newer one.
    if (found != subscribeGenerations_.end() && found->second == generation)
        subscribeGenerations_.erase(found);
    pushedOut_.erase(generation);
    auto held = heldByHolder_.find(holderOf(uuid, owner));
    // The holder may be gone already, when shedHeldRequest took its last request.
    if (held == heldByHolder_.end()) return;
    std::erase(held->second, generation);
    if (held->second.empty()) heldByHolder_.erase(held);
}

bool PubSubHub::shedHeldRequest() {
    auto most = heldByHolder_.end();
    // On a tie the holder with the oldest request loses it: {3, 8} is picked over {5, 6}.
    for (auto it = heldByHolder_.begin(); it != heldByHolder_.end(); ++it) {
        if (most == heldByHolder_.end() || it->second.size() > most->second.size() ||
            (it->second.size() == most->second.size() && it->second.front() < most->second.front()))
            most = it;
    }
    if (most == heldByHolder_.end()) return false;
    // From here the request no longer counts as held, though its thread still has to wake, see
    // isSuperseded and call endSubscribe.
    pushedOut_.insert(most->second.front());
    most->second.pop_front();
    if (most->second.empty()) heldByHolder_.erase(most);
    changed_.notify_all();
    return true;
}

size_t PubSubHub::heldRequestCount() const {
    size_t count = 0;
    for (const auto& [holder, held] : heldByHolder_)
        count += held.size();
    return count;
}

std::string PubSubHub::holderOf(const std::string& uuid, const std::string& owner) {
    // No owner's name starts with a line break, so the two kinds of holder never meet.
    return owner.empty() ? "\nuuid " + uuid : owner;
}

void PubSubHub::dropConnections() {
    ++dropGeneration_;
    changed_.notify_all();
}

void PubSubHub::stop() {
    stopping_ = true;
    changed_.notify_all();
}

// Releases the lock while waiting and may return early, for another request's news or for none, so
// the caller must check its own condition again.
void PubSubHub::wait(Lock& lock, std::chrono::steady_clock::time_point until) {
    changed_.wait_until(lock, until);
}

void PubSubHub::setPresenceObserver(PresenceObserver observer) {
    // The observer has its own mutex, so this waits for a running round of calls to finish. An
    // observer must not call it itself.
    std::lock_guard guard(observerMutex_);
    observer_ = std::move(observer);
}

void PubSubHub::notifyPresenceObserver(Lock& lock) {
    if (unobserved_.empty()) return;
    // Taken out of the queue while the lock is still held, so no other thread can deliver the same
    // changes.
    auto changes = std::move(unobserved_);
    unobserved_.clear();
    // Released so that the observer may take the hub's lock itself.
    lock.unlock();
    {
        std::lock_guard guard(observerMutex_);
        if (observer_)
            for (const auto& change : changes)
                observer_(change);
    }
    // Other threads may have changed the hub meanwhile, so callers must not rely on what they read
    // before this call.
    lock.lock();
}

} // namespace qvserver

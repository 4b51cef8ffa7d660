/*
 * Answers subscribe requests: a handshake gets a cursor at once, and a poll waits until something
 * newer than its cursor is stored. handle() checks the arguments, takes the hub's lock, announces
 * the client's presence and then loops over permission, collect() and a timed wait until it can
 * answer or must drop the request. collect() gathers the messages of channels and groups in
 * timetoken order without repeats, and answer() cuts them to the limit and writes the JSON with
 * the next cursor.
 */
#include "Server/PubSub/PubSubSubscribeEndpoint.h"

#include "Server/PubSub/PubSubHub.h"
#include "Server/PubSub/PubSubReplies.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace qvserver {

namespace {

constexpr const char* kService = "Presence";
// Held requests look at presence time-outs at least this often.
constexpr auto kSweepInterval = std::chrono::seconds(1);

} // namespace

PubSubHTTPAnswer PubSubSubscribeEndpoint::handle(const PubSubHTTPRequest& request) {
    const auto& segments = request.segments;
    if (segments.size() != 5 || segments[4] != "0")
        return PubSubReplies::error(400, kService, "Invalid Arguments");
    if (segments[2] != hub_.options().subscribeKey)
        return PubSubReplies::invalidSubscribeKey(kService);
    // A client that wants groups only can send "," for its channels, which splits to nothing; the
    // check below refuses a request only when both lists are empty.
    Subscription subscription{PubSubReplies::splitList(segments[3]),
                              request.listParam("channel-group")};
    if (subscription.channels.empty() && subscription.groups.empty())
        return PubSubReplies::error(400, kService, "No valid channels specified");
    const std::string uuid = request.param("uuid");
    if (uuid.empty()) return PubSubReplies::error(400, kService, "Missing UUID");
    const std::string tt = request.param("tt");
    // A missing cursor counts as 0, which asks for the handshake; text that is not a decimal
    // fitting 64 bits is refused.
    auto timetoken = tt.empty() ? std::optional<uint64_t>(0) : PubSubReplies::parseUnsigned(tt);
    if (!timetoken) return PubSubReplies::error(400, kService, "Invalid Timetoken");
    const std::string heartbeat = request.param("heartbeat");
    auto presenceTimeout = heartbeat.empty()
                               ? std::optional<uint64_t>(PubSubPresenceTable::kDefaultTimeout)
                               : PubSubReplies::parseUnsigned(heartbeat);
    if (!presenceTimeout) return PubSubReplies::error(400, kService, "Invalid Heartbeat");
    const auto state = nlohmann::json::parse(request.param("state"), nullptr, false);

    auto lock = hub_.lock();
    // Checked before this client's presence is announced, so a refused request joins nothing.
    if (!hub_.mayRead(request.param("auth"), subscription.channels, subscription.groups) ||
        !hub_.mayActAs(request.param("auth"), uuid))
        return PubSubReplies::forbidden(subscription.channels, subscription.groups);
    hub_.expirePresence();
    // A poll its client gave up (to leave, say) reached us late: a join now would undo the leave.
    if (hub_.clientHasGone()) return PubSubHTTPAnswer::drop();
    // The handshake's cursor comes before this client's own join, which its first poll gets.
    const uint64_t handshakeCursor = hub_.lastTimetoken();
    hub_.announcePresence(uuid, subscription.channels, subscription.groups, *presenceTimeout, state,
                          request.arrival);
    hub_.notifyPresenceObserver(lock);
    // If the last timetoken was 500 and the join was published as 501, the handshake answers 500
    // and a poll from 500 finds the join.
    if (*timetoken == 0) return answer(handshakeCursor, {});

    const std::string owner = hub_.ownerOf(request.param("auth"));
    // From here on, each way out of the loop must call endSubscribe() with the same uuid,
    // generation and owner, or the hub would go on counting a hold that has ended.
    const uint64_t generation = hub_.beginSubscribe(uuid, owner);
    // A request that came while the thread taking this one was still busy waits for a hold.
    if (const auto& waiting = hub_.options().requestsWaitForThread;
        waiting && waiting(hub_.heldRequestCount()))
        hub_.shedHeldRequest();
    const auto holdUntil = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(hub_.options().holdSeconds));
    // Waiting gives up the lock, so each round checks everything afresh. Stopping and lost
    // permission are looked at before collect(), so neither case hands out messages. collect()
    // runs before the first wait, so a poll whose news is already stored answers at once.
    for (;;) {
        if (hub_.isStopping() || hub_.dropGeneration() != request.dropGeneration) {
            hub_.endSubscribe(uuid, generation, owner);
            return PubSubHTTPAnswer::drop();
        }
        // A key revoked while the request waits (its session ended) gets nothing more.
        if (!hub_.mayRead(request.param("auth"), subscription.channels, subscription.groups)) {
            hub_.endSubscribe(uuid, generation, owner);
            return PubSubReplies::forbidden(subscription.channels, subscription.groups);
        }
        auto deliveries = collect(subscription, *timetoken);
        const auto now = std::chrono::steady_clock::now();
        if (!deliveries.empty() || now >= holdUntil || hub_.isSuperseded(uuid, generation)) {
            hub_.endSubscribe(uuid, generation, owner);
            // Nothing can be stored between collect() and this line, as the lock is held, so
            // moving the cursor to the hub's last timetoken skips nothing. The max keeps it from
            // going back: a client at 700 with the hub at 650 gets 700.
            return answer(std::max(*timetoken, hub_.lastTimetoken()), deliveries);
        }
        // Waits a second at most and not past the end of the hold: with 0.4 seconds left, it waits
        // 0.4 seconds.
        hub_.wait(lock, std::min(holdUntil, now + kSweepInterval));
        // Nobody reads the answer of a client that has gone; its thread is wanted elsewhere.
        if (hub_.clientHasGone()) {
            hub_.endSubscribe(uuid, generation, owner);
            return PubSubHTTPAnswer::drop();
        }
        hub_.expirePresence();
        hub_.notifyPresenceObserver(lock);
    }
}

std::vector<PubSubSubscribeEndpoint::Delivery>
PubSubSubscribeEndpoint::collect(const Subscription& subscription, uint64_t timetoken) const {
    std::vector<Delivery> deliveries;
    std::vector<PubSubMessageStore::Message> found;
    auto take = [&](const std::string& match) {
        for (auto& message : found)
            deliveries.push_back({std::move(message), match});
        found.clear();
    };
    for (const auto& channel : subscription.channels) {
        hub_.messages().collectNewer(channel, timetoken, found);
        take({});
    }
    for (const auto& group : subscription.groups) {
        // A group's presence name is looked up by its base name, and the suffix goes on each
        // member instead, so members a and b are read as their presence channels.
        const bool presence = PubSubHub::isPresenceName(group);
        for (const auto& member :
             hub_.groups().channels(presence ? PubSubHub::baseName(group) : group))
            hub_.messages().collectNewer(presence ? member + PubSubHub::kPresenceSuffix : member,
                                         timetoken, found);
        take(group);
    }
    // One message reached through several subscriptions goes out once, by its first route.
    std::stable_sort(deliveries.begin(), deliveries.end(), [](const auto& a, const auto& b) {
        // Only timetokens are compared and the sort is stable, so a message found twice keeps its
        // channel route ahead of a group's, and the set below drops the later one.
        return a.message->timetoken < b.message->timetoken;
    });
    std::set<const PubSubStoredMessage*> seen;
    std::erase_if(deliveries, [&](const Delivery& delivery) {
        return !seen.insert(delivery.message.get()).second;
    });
    return deliveries;
}

PubSubHTTPAnswer PubSubSubscribeEndpoint::answer(uint64_t cursor,
                                                 const std::vector<Delivery>& deliveries) const {
    const auto& options = hub_.options();
    // With 150 found and a limit of 100, the first 100 go out and the cursor becomes the
    // hundredth's timetoken.
    const size_t count = std::min(deliveries.size(), options.messagesPerAnswer);
    // A cut answer moves the cursor only to its last message, so the next poll gets the rest.
    if (count < deliveries.size()) cursor = deliveries[count - 1].message->timetoken;
    nlohmann::json messages = nlohmann::json::array();
    for (size_t i = 0; i < count; ++i) {
        const auto& message = *deliveries[i].message;
        nlohmann::json envelope = {
            {"a", "1"},
            {"f", 0},
            {"p", {{"t", std::to_string(message.timetoken)}, {"r", options.region}}},
            {"k", options.subscribeKey},
            {"c", message.channel},
            {"d", message.payload},
        };
        if (!message.publisher.empty()) envelope["i"] = message.publisher;
        if (!deliveries[i].match.empty()) envelope["b"] = deliveries[i].match;
        if (!message.meta.is_null()) envelope["u"] = message.meta;
        messages.push_back(std::move(envelope));
    }
    nlohmann::json body = {{"t", {{"t", std::to_string(cursor)}, {"r", options.region}}},
                           {"m", std::move(messages)}};
    return PubSubHTTPAnswer::json(200, body);
}

} // namespace qvserver

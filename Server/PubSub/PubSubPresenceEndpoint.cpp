/*
 * Answers presence requests in one pass: handle checks the path's shape and the subscribe key,
 * takes the hub's lock, checks what the auth key may do, then turns to where now, heartbeat, leave
 * or here now. The path checks come before the lock because they need only the request and the
 * hub's options. Heartbeat and leave change presence through the hub, while the two queries read
 * its presence table. The helpers take no lock of their own and rely on the one handle holds.
 */
#include "Server/PubSub/PubSubPresenceEndpoint.h"

#include "Server/PubSub/PubSubHub.h"
#include "Server/PubSub/PubSubReplies.h"

#include <nlohmann/json.hpp>

namespace qvserver {

namespace {

constexpr const char* kPresenceService = "Presence";

// The common part of a successful body, to which callers add their own keys. Each inner list is a
// pair led by a string, so nlohmann builds an object here and not an array.
nlohmann::json ok() {
    return {{"status", 200}, {"message", "OK"}, {"service", kPresenceService}};
}

} // namespace

PubSubHTTPAnswer PubSubPresenceEndpoint::handle(const PubSubHTTPRequest& request) {
    const auto& segments = request.segments;
    // A path such as /v2/presence/sub-key/demo/channel/a,b/leave gives seven segments, with the
    // channel list at 5 and the action at 6. Without an action there are six, and the uuid form
    // allows no more than that. Segments 0 and 1 are not looked at here.
    if (segments.size() < 6 || segments.size() > 7 || segments[2] != "sub-key" ||
        (segments[4] != "channel" && segments[4] != "uuid") ||
        (segments[4] == "uuid" && segments.size() != 6))
        return PubSubReplies::error(400, kPresenceService, "Invalid Arguments");
    if (segments[3] != hub_.options().subscribeKey)
        return PubSubReplies::invalidSubscribeKey(kPresenceService);
    // Empty means a query: here now for a channel path, where now for a uuid path.
    const std::string action = segments.size() == 7 ? segments[6] : std::string();
    if (!action.empty() && action != "heartbeat" && action != "leave")
        return PubSubReplies::error(400, kPresenceService, "Invalid Arguments");
    const bool whereNow = segments[4] == "uuid";
    const auto channels =
        whereNow ? std::vector<std::string>() : PubSubReplies::splitList(segments[5]);
    const auto groups = request.listParam("channel-group");
    // A request for groups alone can send "," as its channel segment, which splits into no
    // channels; it passes as long as channel-group names something.
    if (!whereNow && channels.empty() && groups.empty())
        return PubSubReplies::error(400, kPresenceService, "No valid channels specified");

    // Held from here to the end, so the rights checked below and the presence read or changed
    // after them belong to the same state of the hub.
    auto lock = hub_.lock();
    if (!hub_.mayRead(request.param("auth"), channels, groups))
        return PubSubReplies::forbidden(channels, groups);
    // Where a uuid is, its heartbeat, state and leave belong to that uuid alone.
    const std::string actor = whereNow ? segments[5] : request.param("uuid");
    // Here now acts for no uuid, so the right to read is enough for it.
    if ((whereNow || !action.empty()) && !hub_.mayActAs(request.param("auth"), actor))
        return PubSubReplies::forbidden(channels, groups);
    // Comes before the branches so that lapsed occupants are dealt with before presence is read or
    // changed.
    hub_.expirePresence();
    PubSubHTTPAnswer answer;
    if (whereNow) {
        auto body = ok();
        body["payload"] = {{"channels", hub_.presence().channelsOf(segments[5])}};
        answer = PubSubHTTPAnswer::json(200, body);
    } else if (action == "heartbeat") {
        answer = heartbeat(request, channels, groups);
    } else if (action == "leave") {
        const std::string uuid = request.param("uuid");
        if (uuid.empty()) return PubSubReplies::error(400, kPresenceService, "Missing UUID");
        hub_.leavePresence(uuid, channels, groups, request.arrival);
        auto body = ok();
        body["action"] = "leave";
        answer = PubSubHTTPAnswer::json(200, body);
    } else {
        answer = hereNow(request, channels, groups);
    }
    // The answer is complete by now, so nothing in it depends on the hub's state after this call,
    // which is given the lock itself.
    hub_.notifyPresenceObserver(lock);
    return answer;
}

PubSubHTTPAnswer PubSubPresenceEndpoint::heartbeat(const PubSubHTTPRequest& request,
                                                   const std::vector<std::string>& channels,
                                                   const std::vector<std::string>& groups) {
    const std::string uuid = request.param("uuid");
    if (uuid.empty()) return PubSubReplies::error(400, kPresenceService, "Missing UUID");
    const std::string value = request.param("heartbeat");
    // No value means 300 seconds. "60" gives 60, while "60s" or "-5" fails to parse and is
    // refused.
    auto timeout = value.empty() ? std::optional<uint64_t>(PubSubPresenceTable::kDefaultTimeout)
                                 : PubSubReplies::parseUnsigned(value);
    if (!timeout) return PubSubReplies::error(400, kPresenceService, "Invalid Heartbeat");
    // A heartbeat its client gave up may arrive after that client's leave, which must stand.
    if (hub_.clientHasGone()) return PubSubHTTPAnswer::drop();
    // With exceptions off, a missing or malformed state parses to a discarded value instead of
    // throwing. The presence table takes up objects only, so such a heartbeat extends the deadline
    // and leaves the held state alone.
    hub_.announcePresence(uuid, channels, groups, *timeout,
                          nlohmann::json::parse(request.param("state"), nullptr, false),
                          request.arrival);
    return PubSubHTTPAnswer::json(200, ok());
}

PubSubHTTPAnswer PubSubPresenceEndpoint::hereNow(const PubSubHTTPRequest& request,
                                                 const std::vector<std::string>& channels,
                                                 const std::vector<std::string>& groups) {
    const bool withUUIDs = request.param("disable_uuids") != "1";
    const bool withState = request.param("state") == "1";
    // Builds one channel's entry. Without uuids it holds the occupancy alone; with state, each
    // occupant becomes an object such as {"uuid": "u1", "state": {...}} instead of a plain string.
    // A channel nobody is on gives 0 and an empty list.
    auto occupancyOf = [&](const std::string& channel) {
        nlohmann::json entry;
        const auto uuids = hub_.presence().occupants(channel);
        entry["occupancy"] = uuids.size();
        if (!withUUIDs) return entry;
        entry["uuids"] = nlohmann::json::array();
        for (const auto& uuid : uuids) {
            if (!withState) {
                entry["uuids"].push_back(uuid);
                continue;
            }
            nlohmann::json occupant = {{"uuid", uuid}};
            auto state = hub_.presence().stateOf(uuid, channel);
            if (!state.is_null()) occupant["state"] = state;
            entry["uuids"].push_back(occupant);
        }
        return entry;
    };
    // One channel without groups gets a flat reply, its occupancy and uuids beside "status". A
    // group in the request always leads to the nested form below, even if it adds no channel.
    if (channels.size() == 1 && groups.empty()) {
        auto body = ok();
        body.update(occupancyOf(channels.front()));
        return PubSubHTTPAnswer::json(200, body);
    }
    std::vector<std::string> all = channels;
    for (const auto& group : groups)
        for (const auto& member : hub_.groups().channels(group))
            all.push_back(member);
    // Made an object at once so that groups without channels print as {} and not as null.
    nlohmann::json perChannel = nlohmann::json::object();
    size_t totalOccupancy = 0;
    for (const auto& channel : all) {
        auto entry = occupancyOf(channel);
        // Must be read before the entry is moved into the map on the next step.
        totalOccupancy += entry["occupancy"].get<size_t>();
        perChannel[channel] = std::move(entry);
    }
    auto body = ok();
    body["payload"] = {{"channels", perChannel},
                       {"total_channels", perChannel.size()},
                       {"total_occupancy", totalOccupancy}};
    return PubSubHTTPAnswer::json(200, body);
}

} // namespace qvserver

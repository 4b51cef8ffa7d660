/*
 * Answers channel group requests. Path shape, subscribe key and list sizes are checked before the
 * hub's lock is taken, the auth key under it. The path and the two lists then pick the action:
 * list the groups, delete one, list its channels or change them.
 */
#include "Server/PubSub/PubSubChannelGroupEndpoint.h"

#include "Server/PubSub/PubSubHub.h"
#include "Server/PubSub/PubSubReplies.h"

#include <nlohmann/json.hpp>

namespace qvserver {

namespace {

constexpr const char* kChannelGroupService = "channel-registry";

// A null payload selects the plain "OK" message; an empty list still goes under "payload".
PubSubHTTPAnswer succeeded(nlohmann::json payload = nullptr) {
    nlohmann::json body = {{"status", 200}, {"service", kChannelGroupService}, {"error", false}};
    if (payload.is_null())
        body["message"] = "OK";
    else
        body["payload"] = std::move(payload);
    return PubSubHTTPAnswer::json(200, body);
}

} // namespace

PubSubHTTPAnswer PubSubChannelGroupEndpoint::handle(const PubSubHTTPRequest& request) {
    const auto& segments = request.segments;
    // Segments count from the version, so a path ending in channel-group/g/remove has seven, with
    // the group at index 5.
    const bool deletesGroup = segments.size() == 7 && segments[6] == "remove";
    if (segments.size() < 5 || segments.size() > 7 || segments[2] != "sub-key" ||
        segments[4] != "channel-group" || (segments.size() == 7 && !deletesGroup))
        return PubSubReplies::error(400, kChannelGroupService, "Invalid Arguments");
    if (segments[3] != hub_.options().subscribeKey)
        return PubSubReplies::invalidSubscribeKey(kChannelGroupService);
    const std::string group = segments.size() > 5 ? segments[5] : std::string();
    const auto add = request.listParam("add");
    const auto remove = request.listParam("remove");
    if (add.size() > PubSubChannelGroups::kMaximumChannelsPerCall ||
        remove.size() > PubSubChannelGroups::kMaximumChannelsPerCall)
        return PubSubReplies::error(400, kChannelGroupService,
                                    "Maximum channels per call exceeded");

    auto lock = hub_.lock();
    // This asks for full access, so a key with only a reading grant may not even list.
    if (!hub_.isAuthorized(request.param("auth")))
        return PubSubReplies::forbidden({}, group.empty() ? std::vector<std::string>()
                                                          : std::vector<std::string>{group});
    auto& groups = hub_.groups();
    if (group.empty())
        return succeeded({{"sub_key", hub_.options().subscribeKey}, {"groups", groups.groups()}});
    if (deletesGroup) {
        groups.removeGroup(group);
        return succeeded();
    }
    if (add.empty() && remove.empty())
        return succeeded({{"channels", groups.channels(group)}, {"group", group}});
    // Removing first makes room: a group of 2000 can swap 5 channels in one call. A channel named
    // in both lists ends up in the group.
    groups.remove(group, remove);
    if (!groups.add(group, add))
        return PubSubReplies::error(400, kChannelGroupService,
                                    "Maximum channels per group exceeded");
    return succeeded();
}

} // namespace qvserver

/*
 * Serves both push path forms with one handler. It reduces the request to a registration without
 * channels, which identifies the device, then checks read rights on the named channels and
 * ownership of the device before it removes, lists or modifies. The rights checks and the registry
 * work share one hold of the hub's lock.
 */
#include "Server/PubSub/PubSubPushEndpoint.h"

#include "Server/PubSub/PubSubHub.h"
#include "Server/PubSub/PubSubReplies.h"

#include <nlohmann/json.hpp>

namespace qvserver {

namespace {

constexpr const char* kPushService = "Push";

PubSubHTTPAnswer answered(nlohmann::json body) {
    return PubSubHTTPAnswer::json(200, body);
}

} // namespace

PubSubHTTPAnswer PubSubPushEndpoint::handle(const PubSubHTTPRequest& request) {
    const auto& segments = request.segments;
    const bool apns2 = segments.size() > 4 && segments[0] == "v2" && segments[4] == "devices-apns2";
    const bool removesDevice = segments.size() == 7 && segments[6] == "remove";
    // The apns2 form needs both "v2" and "devices-apns2"; "devices-apns2" under another version
    // fails here. A seventh segment can only be "remove".
    if (segments.size() < 6 || segments.size() > 7 || segments[2] != "sub-key" ||
        (segments[4] != (apns2 ? "devices-apns2" : "devices")) ||
        (segments.size() == 7 && !removesDevice) || segments[5].empty())
        return PubSubReplies::error(400, kPushService, "Invalid Arguments");
    if (segments[3] != hub_.options().subscribeKey)
        return PubSubReplies::invalidSubscribeKey(kPushService);

    PubSubPushRegistration device;
    device.token = segments[5];
    if (apns2) {
        device.type = "apns2";
        device.environment = request.param("environment");
        // The environment is part of the registry's key, so filling it in makes a request without
        // one reach the same device as a request naming "development".
        if (device.environment.empty()) device.environment = "development";
        device.topic = request.param("topic");
        if ((device.environment != "development" && device.environment != "production") ||
            device.topic.empty())
            return PubSubReplies::error(400, kPushService, "Invalid environment or topic");
    } else {
        device.type = request.param("type");
        // Also part of the key: both names must lead to one registration.
        if (device.type == "gcm") device.type = "fcm";
        if (device.type != "apns" && device.type != "fcm")
            return PubSubReplies::error(400, kPushService, "Invalid type argument");
    }
    const auto add = request.listParam("add");
    const auto remove = request.listParam("remove");

    auto lock = hub_.lock();
    std::vector<std::string> named = add;
    named.insert(named.end(), remove.begin(), remove.end());
    if (!hub_.mayRead(request.param("auth"), named, {})) return PubSubReplies::forbidden(named, {});
    auto& registry = hub_.push();
    const std::string owner = hub_.ownerOf(request.param("auth"));
    // Stands before the listing as well, so another owner's channels are not shown either.
    if (!registry.mayChange(device, owner)) return PubSubReplies::forbidden(named, {});
    // The path's "remove" wins over the add and remove lists, which then only count for the rights
    // check.
    if (removesDevice) {
        registry.removeDevice(device);
        // The list starts with a number, so nlohmann makes it the array [1, "Removed Device"].
        return answered({1, "Removed Device"});
    }
    if (add.empty() && remove.empty()) return answered(registry.channels(device));
    registry.modify(device, add, remove, owner, request.param("auth"));
    return answered({1, "Modified Channels"});
}

} // namespace qvserver

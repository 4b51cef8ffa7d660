/*
 * Builds the request URLs of a publish/subscribe service from one configuration and an auth key.
 * Each public method that makes a URL assembles an encoded path and its own query parameters, then
 * passes both to url(), which puts the origin in front and adds the parameters common to all
 * requests. Lists of names go through encodedList() before they reach url(), so url() must know
 * which parameters are already encoded. Apart from the constructor nothing changes the fields, so
 * calls may come in any order.
 */
#include "Platform/Net/PubSub/PubSubURLBuilder.h"

#include "Platform/Foundation/URL.h"

namespace platform {

namespace {

std::string encoded(const std::string& text) {
    return URL::percentEncodeQueryValue(text);
}

// Any type other than FCM is sent as "apns".
const char* pushTypeName(PubSubPushType type) {
    return type == PubSubPushType::FCM ? "fcm" : "apns";
}

} // namespace

PubSubURLBuilder::PubSubURLBuilder(const PubSubConfiguration& configuration, std::string authKey)
    : origin_(configuration.origin), subscribeKey_(configuration.subscribeKey),
      publishKey_(configuration.publishKey), uuid_(configuration.uuid),
      authKey_(std::move(authKey)), presenceHeartbeatValue_(configuration.presenceHeartbeatValue) {
    // The paths given to url() begin with "/", so an origin ending in "host//" is cut to "host" to
    // avoid doubled slashes.
    while (origin_.ends_with('/'))
        origin_.pop_back();
}

std::string PubSubURLBuilder::encodedList(const std::vector<std::string>& names) {
    // The service reads a lone "," as "no channels".
    if (names.empty()) return ",";
    std::string list;
    // Encoding each name before joining keeps a comma inside a name apart from the separators:
    // "a,b" and "c" give "a%2Cb,c".
    for (const auto& name : names)
        list += (list.empty() ? "" : ",") + encoded(name);
    return list;
}

std::string PubSubURLBuilder::url(const std::string& path, Query query) const {
    // The query is this method's own copy, so the common parameters are appended after the
    // caller's without changing the caller's list.
    query.emplace_back("uuid", uuid_);
    query.emplace_back("pnsdk", kClientName);
    if (!authKey_.empty()) query.emplace_back("auth", authKey_);
    std::string text = origin_ + path;
    char separator = '?';
    for (const auto& [name, value] : query) {
        // Lists are encoded name by name so their commas stay literal.
        const bool isList = name == "channel-group" || name == "add" || name == "remove";
        // Encoding a list a second time would turn its "," into "%2C" and each "%" into "%25".
        // Callers must therefore pass these three parameters already encoded and all others raw.
        text += separator + name + "=" + (isList ? value : encoded(value));
        separator = '&';
    }
    return text;
}

std::string PubSubURLBuilder::subKeyPath(const std::string& area) const {
    return area + "/sub-key/" + encoded(subscribeKey_);
}

std::string PubSubURLBuilder::subscribe(const std::vector<std::string>& channels,
                                        const std::vector<std::string>& groups,
                                        const std::string& timetoken,
                                        std::optional<int64_t> region) const {
    Query query{{"tt", timetoken}};
    // Without a region the parameter is left out altogether, not sent empty.
    if (region) query.emplace_back("tr", std::to_string(*region));
    if (!groups.empty()) query.emplace_back("channel-group", encodedList(groups));
    query.emplace_back("heartbeat", std::to_string(presenceHeartbeatValue_));
    return url("/v2/subscribe/" + encoded(subscribeKey_) + "/" + encodedList(channels) + "/0",
               std::move(query));
}

std::string PubSubURLBuilder::presence(const std::vector<std::string>& channels,
                                       const std::vector<std::string>& groups,
                                       const std::string& action, Query query) const {
    // Groups go ahead of the caller's parameters. With no channels and the group "g", a heartbeat
    // becomes ".../channel/,/heartbeat?channel-group=g&heartbeat=...".
    if (!groups.empty()) query.emplace(query.begin(), "channel-group", encodedList(groups));
    return url(subKeyPath("/v2/presence") + "/channel/" + encodedList(channels) + "/" + action,
               std::move(query));
}

std::string PubSubURLBuilder::heartbeat(const std::vector<std::string>& channels,
                                        const std::vector<std::string>& groups) const {
    return presence(channels, groups, "heartbeat",
                    {{"heartbeat", std::to_string(presenceHeartbeatValue_)}});
}

std::string PubSubURLBuilder::leave(const std::vector<std::string>& channels,
                                    const std::vector<std::string>& groups) const {
    return presence(channels, groups, "leave", {});
}

std::string PubSubURLBuilder::publish(const std::string& channel) const {
    return url("/publish/" + encoded(publishKey_) + "/" + encoded(subscribeKey_) + "/0/" +
                   encoded(channel) + "/0",
               {});
}

// The value of "add" or "remove" must come from encodedList(), because url() copies it as it
// stands.
std::string PubSubURLBuilder::channelGroup(const std::string& group, const Query& query) const {
    return url(subKeyPath("/v1/channel-registration") + "/channel-group/" + encoded(group), query);
}

std::string PubSubURLBuilder::removeChannelGroup(const std::string& group) const {
    return url(subKeyPath("/v1/channel-registration") + "/channel-group/" + encoded(group) +
                   "/remove",
               {});
}

std::string PubSubURLBuilder::pushChannels(const std::string& token, PubSubPushType type,
                                           const Query& query) const {
    // The caller's query is const, so the type is appended to a copy.
    Query full = query;
    full.emplace_back("type", pushTypeName(type));
    return url(subKeyPath("/v1/push") + "/devices/" + encoded(token), std::move(full));
}

std::string PubSubURLBuilder::removePushDevice(const std::string& token,
                                               PubSubPushType type) const {
    return url(subKeyPath("/v1/push") + "/devices/" + encoded(token) + "/remove",
               {{"type", pushTypeName(type)}});
}

} // namespace platform

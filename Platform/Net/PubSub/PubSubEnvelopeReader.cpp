#include "Platform/Net/PubSub/PubSubEnvelopeReader.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Net/PubSub/PubSubError.h"
#include "Platform/Net/PubSub/PubSubNames.h"
#include "Platform/Net/PubSub/PubSubSubscribeAnswer.h"
#include "Platform/Net/PubSub/PubSubSubscriptions.h"

namespace platform {

namespace {

// Deeper payloads are refused: copying and printing JSON recurse once per level.
constexpr size_t kMaximumPayloadDepth = 512;

// Walks the value without recursing, so any depth is measured safely.
bool isNestedWithin(const nlohmann::json& value, size_t maximumDepth) {
    std::vector<std::pair<const nlohmann::json*, size_t>> pending{{&value, 1}};
    while (!pending.empty()) {
        auto [item, depth] = pending.back();
        pending.pop_back();
        if (!item->is_structured()) continue;
        if (depth > maximumDepth) return false;
        for (const auto& child : *item)
            pending.emplace_back(&child, depth + 1);
    }
    return true;
}

PubSubStatus rejected(int64_t code, const std::string& description, const std::string& channel,
                      const std::string& group) {
    PubSubStatus status;
    status.operation = PubSubOperation::Subscribe;
    status.category = PubSubStatusCategory::MalformedResponse;
    status.isError = true;
    status.error = PubSubError::withCode(code, description);
    if (!channel.empty()) status.affectedChannels.push_back(channel);
    if (!group.empty()) status.affectedChannelGroups.push_back(group);
    return status;
}

std::string stringAt(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int64_t integerAt(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

std::vector<std::string> stringsAt(const nlohmann::json& object, const char* key) {
    std::vector<std::string> strings;
    auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return strings;
    for (const auto& item : *found)
        if (item.is_string()) strings.push_back(item.get<std::string>());
    return strings;
}

std::string publishTimetoken(const nlohmann::json& envelope) {
    auto publish = envelope.find("p");
    if (publish == envelope.end() || !publish->is_object()) return {};
    auto timetoken = publish->find("t");
    return timetoken == publish->end() ? "" : PubSubSubscribeAnswer::timetokenText(*timetoken);
}

PubSubEvent presenceEvent(const nlohmann::json& envelope, const nlohmann::json& data,
                          const std::string& channel, const std::string& match) {
    if (!data.is_object() || stringAt(data, "action").empty())
        return rejected(kPubSubErrorMalformedMessage, "Presence event without an action.", channel,
                        {});
    PubSubPresenceEvent event;
    event.event = stringAt(data, "action");
    event.uuid = stringAt(data, "uuid");
    event.channel = std::string(PubSubNames::baseName(channel));
    event.subscription = std::string(PubSubNames::baseName(match));
    event.occupancy = integerAt(data, "occupancy");
    event.timestamp = integerAt(data, "timestamp");
    event.timetoken = publishTimetoken(envelope);
    if (auto state = data.find("state"); state != data.end() && state->is_object())
        event.state = std::make_shared<const nlohmann::json>(*state);
    event.join = stringsAt(data, "join");
    event.leave = stringsAt(data, "leave");
    event.timeout = stringsAt(data, "timeout");
    auto refresh = data.find("here_now_refresh");
    event.hereNowRefresh = refresh != data.end() && refresh->is_boolean() && refresh->get<bool>();
    return event;
}

} // namespace

PubSubEvent PubSubEnvelopeReader::read(const nlohmann::json& envelope,
                                       const PubSubSubscriptions& subscriptions) {
    if (!envelope.is_object())
        return rejected(kPubSubErrorMalformedMessage, "Message envelope is not an object.", {}, {});
    const std::string channel = stringAt(envelope, "c");
    if (channel.empty())
        return rejected(kPubSubErrorMalformedMessage, "Message without a channel.", {}, {});
    // "b" names the group (or pattern) that matched; absent, or the channel itself, for a
    // channel subscription.
    std::string group = stringAt(envelope, "b");
    if (group == channel) group.clear();
    const bool known =
        group.empty() ? subscriptions.containsChannel(channel)
                      : subscriptions.containsGroup(group) || subscriptions.containsChannel(group);
    if (!known)
        return rejected(kPubSubErrorUnknownChannel, "Message for a channel not subscribed.",
                        channel, group);
    auto data = envelope.find("d");
    if (data == envelope.end())
        return rejected(kPubSubErrorMalformedMessage, "Message without a payload.", channel, group);
    // The whole envelope, so that user metadata is held to the same bound as the payload.
    if (!isNestedWithin(envelope, kMaximumPayloadDepth + 1))
        return rejected(kPubSubErrorMalformedMessage, "Message nested too deeply.", channel, group);
    const std::string& match = group.empty() ? channel : group;
    if (PubSubNames::isPresenceName(channel) || PubSubNames::isPresenceName(match))
        return presenceEvent(envelope, *data, channel, match);

    PubSubMessage message;
    message.channel = channel;
    message.subscription = match;
    message.timetoken = publishTimetoken(envelope);
    message.publisher = stringAt(envelope, "i");
    message.payload = std::make_shared<const nlohmann::json>(*data);
    if (auto meta = envelope.find("u"); meta != envelope.end() && meta->is_object())
        message.userMetadata = std::make_shared<const nlohmann::json>(*meta);
    return message;
}

} // namespace platform

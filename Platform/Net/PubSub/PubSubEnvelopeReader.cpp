/*
 * Turns one envelope of a subscribe answer into exactly one event: a message, a presence event or
 * an error status saying why it was rejected. The channel, the subscription it matched, the
 * payload and the nesting depth are checked in that order before anything is copied out as JSON.
 * Rejections are returned as ordinary events, so they take the same path to the listeners as
 * messages.
 */
#include "Platform/Net/PubSub/PubSubEnvelopeReader.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONView.h"
#include "Platform/Net/PubSub/PubSubError.h"
#include "Platform/Net/PubSub/PubSubNames.h"
#include "Platform/Net/PubSub/PubSubSubscribeAnswer.h"
#include "Platform/Net/PubSub/PubSubSubscriptions.h"

namespace platform {

namespace {

// Deeper payloads are refused: copying and printing JSON recurse once per level.
constexpr size_t kMaximumPayloadDepth = 512;

// Walks the value without recursing, so any depth is measured safely.
bool isNestedWithin(JSONView value, size_t maximumDepth) {
    // The outermost value is level 1, so the 513 levels allowed for an envelope leave 512 for its
    // payload. With a limit of 2, [[1]] passes, as plain values add no level, and [[[]]] fails at
    // its third array.
    std::vector<std::pair<JSONView, size_t>> pending{{value, 1}};
    while (!pending.empty()) {
        // Copied out before the pop, because the entry is destroyed there and the pushes below may
        // move the vector's storage.
        auto [item, depth] = pending.back();
        pending.pop_back();
        if (!item.isArray() && !item.isObject()) continue;
        if (depth > maximumDepth) return false;
        auto push = [&pending, next = depth + 1](JSONView child) {
            pending.emplace_back(child, next);
        };
        if (item.isArray()) {
            item.forEachElement(push);
        } else {
            item.forEachField([&push](std::string_view, JSONView child) { push(child); });
        }
    }
    return true;
}

// An unknown channel gets the same malformed-response category as a broken envelope, so the error
// code is what tells them apart. Empty names are left out of the affected lists.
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

// A missing field and one of another type both give an empty string, so a channel sent as the
// number 5 is rejected just like an absent one.
std::string stringAt(JSONView object, std::string_view key) {
    auto found = object.find(key);
    return found && found->isString() ? std::string(found->string()) : std::string();
}

// Fractions, strings and missing fields give 0, which callers cannot tell from a real 0.
int64_t integerAt(JSONView object, std::string_view key) {
    auto found = object.find(key);
    if (!found) return 0;
    if (found->type() == JSONView::Type::Int64) return found->int64();
    if (found->type() == JSONView::Type::UInt64) return static_cast<int64_t>(found->uint64());
    return 0;
}

// Without a readable timetoken the result is empty, and the event is still delivered with it.
std::string publishTimetoken(JSONView envelope) {
    auto publish = envelope.find("p");
    if (!publish || !publish->isObject()) return {};
    auto timetoken = publish->find("t");
    return timetoken ? PubSubSubscribeAnswer::timetokenText(*timetoken) : "";
}

PubSubEvent presenceEvent(JSONView envelope, JSONView data, const std::string& channel,
                          const std::string& match) {
    if (!data.isObject() || stringAt(data, "action").empty())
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
    // Converted to JSON of its own, so the event does not depend on the parsed answer; the pointer
    // stays null when the state is not an object.
    if (auto state = data.find("state"); state && state->isObject())
        event.state = std::make_shared<const nlohmann::json>(state->toJSON());
    event.join = PubSubNames::namesAt(data, "join");
    event.leave = PubSubNames::namesAt(data, "leave");
    event.timeout = PubSubNames::namesAt(data, "timeout");
    auto refresh = data.find("here_now_refresh");
    // Only a JSON true counts; 1 or "true" leaves the flag off.
    event.hereNowRefresh = refresh && refresh->isBoolean() && refresh->boolean();
    return event;
}

} // namespace

PubSubEvent PubSubEnvelopeReader::read(JSONView envelope, std::shared_ptr<const void> source,
                                       const PubSubSubscriptions& subscriptions) {
    if (!envelope.isObject())
        return rejected(kPubSubErrorMalformedMessage, "Message envelope is not an object.", {}, {});
    const std::string channel = stringAt(envelope, "c");
    if (channel.empty())
        return rejected(kPubSubErrorMalformedMessage, "Message without a channel.", {}, {});
    // "b" names the group (or pattern) that matched; absent, or the channel itself, for a
    // channel subscription.
    std::string group = stringAt(envelope, "b");
    // With "c" and "b" both "room" the group is cleared and "room" is looked up as a channel. With
    // "c" "a.b" and "b" "a.*" the lookup is for "a.*", first among groups, then among channels,
    // where a subscribed pattern is kept.
    if (group == channel) group.clear();
    const bool known =
        group.empty() ? subscriptions.containsChannel(channel)
                      : subscriptions.containsGroup(group) || subscriptions.containsChannel(group);
    if (!known)
        return rejected(kPubSubErrorUnknownChannel, "Message for a channel not subscribed.",
                        channel, group);
    auto data = envelope.find("d");
    if (!data)
        return rejected(kPubSubErrorMalformedMessage, "Message without a payload.", channel, group);
    // The whole envelope, so that user metadata is held to the same bound as the payload.
    if (!isNestedWithin(envelope, kMaximumPayloadDepth + 1))
        return rejected(kPubSubErrorMalformedMessage, "Message nested too deeply.", channel, group);
    // The depth is known to be bounded from here on, which the conversions to JSON below and in
    // presenceEvent rely on.
    const std::string& match = group.empty() ? channel : group;
    if (PubSubNames::isPresenceName(channel) || PubSubNames::isPresenceName(match))
        return presenceEvent(envelope, *data, channel, match);

    PubSubMessage message;
    message.channel = channel;
    message.subscription = match;
    message.timetoken = publishTimetoken(envelope);
    message.publisher = stringAt(envelope, "i");
    // The payload is handed over as a view, unlike the metadata, which is converted. The source
    // travels in the same message to keep the viewed data alive.
    message.payload = *data;
    message.payloadSource = std::move(source);
    if (auto meta = envelope.find("u"); meta && meta->isObject())
        message.userMetadata = std::make_shared<const nlohmann::json>(meta->toJSON());
    return message;
}

} // namespace platform

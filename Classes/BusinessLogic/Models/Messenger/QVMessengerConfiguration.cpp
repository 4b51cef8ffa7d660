/*
 * Maps the messenger configuration between JSON and its fields, most of them through dotted key
 * paths such as "keys.uuid". The channels need their own conversion, because JSON holds them as
 * one object of name and identifier pairs while the model holds a list of channel objects.
 */
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubChannel.h"

namespace {

using Channels = std::optional<std::vector<std::shared_ptr<QVPubNubChannel>>>;

// {"name": "identifier", ...}: a channel per entry whose identifier is a text.
std::optional<Channels> readChannels(std::string_view, const nlohmann::json& value) {
    // An engaged result holding empty Channels clears the field, whereas the nullopt returned for
    // any other non-object keeps it.
    if (value.is_null()) return Channels();
    if (!value.is_object()) return std::nullopt;
    std::vector<std::shared_ptr<QVPubNubChannel>> channels;
    for (const auto& [name, identifier] : value.items()) {
        if (!identifier.is_string()) continue;
        // Rebuilds the entry in the form the channel's own mapping reads: {"messages": "c1"}
        // becomes {"unique_id": "c1", "name": "messages"}.
        channels.push_back(BaseObject::objectWithProperties<QVPubNubChannel>(
            nlohmann::json{{"unique_id", identifier}, {"name", name}}));
    }
    return Channels(std::move(channels));
}

// Dereferences `channels` without a check, relying on TransformMappingKind to return before
// calling the writer when the optional is empty.
std::optional<nlohmann::json> writeChannels(const Channels& channels) {
    auto object = nlohmann::json::object();
    for (const auto& channel : *channels) {
        // A channel lacking either part is left out. Names are the keys, so of two channels with
        // the same name the later one's identifier remains.
        if (channel && channel->name && channel->uniqueID)
            object[*channel->name] = *channel->uniqueID;
    }
    return object;
}

} // namespace

const ObjectMapping& QVMessengerConfiguration::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            plain("keys.subscribeKey", &QVMessengerConfiguration::subscribeKey),
            plain("keys.publishKey", &QVMessengerConfiguration::publishKey),
            plain("keys.apiKey", &QVMessengerConfiguration::apiKey),
            plain("keys.uuid", &QVMessengerConfiguration::uuid),
            plain("keys.origin", &QVMessengerConfiguration::origin),
            transform("channels", &QVMessengerConfiguration::pubNubChannels, readChannels,
                      writeChannels),
            plain("preferences.isGroupEnabled", &QVMessengerConfiguration::isGroupEnabled),
            plain("preferences.isNotificationOn", &QVMessengerConfiguration::isNotificationOn),
            plain("preferences.isSoundOn", &QVMessengerConfiguration::isSoundOn),
            plain("typing_interval", &QVMessengerConfiguration::typingInterval),
        }));
    return mapping;
}

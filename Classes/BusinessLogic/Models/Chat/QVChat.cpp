/*
 * Maps a chat between JSON and its fields, with the members and the last sender as nested
 * QVChatMember objects. The picture addresses need their own reader and writer, since they are an
 * array of texts in JSON and parsed URLs in the object. The class also recognises the concierge
 * chat by the other member's profile identifier.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

namespace {

constexpr const char* kConciergeProfileID = "prof_qvconcierge";

using URLs = std::optional<std::vector<platform::URL>>;

// An array of texts; elements that give no URL are skipped. Anything else leaves the field.
std::optional<URLs> readImageURLs(std::string_view, const nlohmann::json& value) {
    // Null is not an array either, so it keeps the pictures already there instead of clearing
    // them.
    if (!value.is_array()) return std::nullopt;
    std::vector<platform::URL> urls;
    for (const auto& element : value) {
        if (!element.is_string()) continue;
        // From a number, an unparsable text and a good address, one URL is kept. If none is good,
        // the field becomes an empty list, which differs from an absent one.
        if (auto url = platform::URL::parse(element.get_ref<const std::string&>()))
            urls.push_back(std::move(*url));
    }
    return URLs(std::move(urls));
}

// Needs a list that is set, because it is dereferenced directly; an empty one is written as an
// empty array.
std::optional<nlohmann::json> writeImageURLs(const URLs& urls) {
    auto texts = nlohmann::json::array();
    for (const auto& url : *urls)
        texts.push_back(url.absoluteString());
    return texts;
}

} // namespace

const ObjectMapping& QVChat::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // `lastMessage` has no entry, so a chat read from JSON comes without it.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            plain("chatId", &QVChat::uniqueID),
            plain("displayName", &QVChat::displayName),
            plain("description", &QVChat::chatDescription),
            plain("displayOrder", &QVChat::displayOrder),
            serverDate("displayTime", &QVChat::displayTime),
            plain("displayTimeMicro", &QVChat::displayTimeMicro),
            transform("imageUrl", &QVChat::imageURLs, readImageURLs, writeImageURLs),
            many("members", &QVChat::members),
            plain("membersCount", &QVChat::membersCount),
            one("lastSender", &QVChat::lastSender),
            plain("isGroupChat", &QVChat::isGroupChat),
            plain("isOnline", &QVChat::isOnline),
            plain("newMessageCount", &QVChat::unreadMessagesCount),
            plain("recepientProfileId", &QVChat::recepientProfileID),
        }));
    return mapping;
}

// A chat without a recipient, such as a group may be, compares unequal and gives false.
bool QVChat::isConciergeChat() const {
    return recepientProfileID == kConciergeProfileID;
}

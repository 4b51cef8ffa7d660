/*
 * Turns stored chats, messages and events into the JSON the client reads, as seen by one member
 * whose id is fixed at construction. A chat row combines cached profiles, presence from the
 * publisher and the text of the last message. A history entry becomes either an event, built on
 * its stored body, or a message with its sender and recipient. Profiles stay cached for the
 * object's whole life, so one kept beyond a single answer would show stale names.
 */
#include "Server/Endpoints/ChatJSON.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/MemberView.h"
#include "Server/Endpoints/ProfileJSON.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Messaging/MessagePublisher.h"

namespace server {

// The viewer id may be empty, as ChatService passes it for publications; then no member counts as
// the viewer.
ChatJSON::ChatJSON(ServerContext& context, std::string viewerID)
    : context_(context), viewerID_(std::move(viewerID)) {}

// Defaulted here because the header only declares MemberView, and destroying the unique_ptr to it
// needs the complete type.
ChatJSON::~ChatJSON() = default;

// A failed lookup is cached too, as an empty optional, so an unknown id is searched for once and
// then gives null. The pointer stays valid while more profiles load, because a map does not move
// its elements on insertion.
const MemberRecord* ChatJSON::profile(const std::string& profileID) {
    auto found = profiles_.find(profileID);
    if (found == profiles_.end())
        found = profiles_.emplace(profileID, context_.members.find(profileID)).first;
    return found->second ? &*found->second : nullptr;
}

MemberView& ChatJSON::view() {
    if (!view_) view_ = std::make_unique<MemberView>(context_, viewerID_);
    return *view_;
}

nlohmann::json ChatJSON::member(const std::string& profileID) {
    const MemberRecord* person = profile(profileID);
    nlohmann::json member = {{"profileId", profileID}};
    if (person) {
        member["name"] = person->name();
        member["imageUrl"] = ProfileJSON::avatarURL(*person, context_.origin);
    }
    return member;
}

bool ChatJSON::isOnline(const ChatStore::Chat& chat) const {
    // A client uuid starts with its member's id and "-".
    for (const auto& uuid : context_.publisher->occupants(ChannelNames::chat(chat.chatID)))
        for (const auto& profileID : chat.members)
            if (profileID != viewerID_ && uuid.starts_with(profileID + "-")) return true;
    return false;
}

// A group without a title, or with an empty one, is named by the first names of its other members,
// such as "Ann, Ben". A one-to-one chat ignores any title. Members without a profile are skipped.
std::string ChatJSON::displayName(const ChatStore::Chat& chat) {
    if (chat.isGroup && chat.title && !chat.title->empty()) return *chat.title;
    std::vector<std::string> names;
    for (const auto& profileID : chat.members)
        if (profileID != viewerID_)
            if (const auto* person = profile(profileID))
                names.push_back(chat.isGroup ? person->firstName : person->name());
    return TextRules::joined(names, ", ");
}

nlohmann::json ChatJSON::chat(const ChatStore::Summary& summary) {
    const auto& chat = summary.chat;
    nlohmann::json members = nlohmann::json::array();
    nlohmann::json images = nlohmann::json::array();
    std::string recipient;
    for (const auto& profileID : chat.members) {
        members.push_back(member(profileID));
        // The viewer stays in the member list but gives no picture and is not the recipient. The
        // first other member becomes the recipient, which is reported for one-to-one chats only.
        if (profileID == viewerID_) continue;
        if (recipient.empty()) recipient = profileID;
        if (images.size() < 3)
            if (const auto* person = profile(profileID))
                images.push_back(ProfileJSON::avatarURL(*person, context_.origin));
    }
    nlohmann::json json = {{"chatId", chat.chatID},
                           {"displayName", displayName(chat)},
                           {"description", ""},
                           {"displayOrder", 0},
                           {"displayTime", ServerTime::dateText(summary.displayTime)},
                           {"displayTimeMicro", std::to_string(summary.displayTime)},
                           {"imageUrl", images},
                           {"members", members},
                           {"membersCount", chat.members.size()},
                           {"isGroupChat", chat.isGroup},
                           {"isOnline", isOnline(chat)},
                           {"newMessageCount", summary.unreadMessages}};
    if (!chat.isGroup && !recipient.empty()) json["recepientProfileId"] = recipient;
    if (summary.lastMessage) {
        json["description"] = lastMessageText(*summary.lastMessage);
        json["lastSender"] = member(summary.lastMessage->senderID);
    }
    return json;
}

// A message that only shares an item reads as the client writes one that comes live, so a list
// fetched afresh (a search) shows the same row as one kept up to date.
std::string ChatJSON::lastMessageText(const ChatStore::Entry& message) {
    // Text wins over a card when a message has both. A card alone with type "NEWS" and title
    // "Outlook" reads "Shared news: Outlook"; one without a reference leaves the row empty.
    const std::string text = message.body.value("messageText", "");
    const auto objectID = message.body.find("message_object");
    if (!text.empty() || objectID == message.body.end() || !objectID->is_string()) return text;
    const auto reference = view().reference(objectID->get<std::string>());
    if (!reference) return text;
    return "Shared " + platform::lowercasedASCII(reference->value("type", "")) + ": " +
           reference->value("title", "");
}

nlohmann::json ChatJSON::entry(const ChatStore::Entry& entry, const ChatStore::Chat& chat,
                               int64_t viewerLastRead) {
    // The envelope fields are written over the stored body, so a body key of the same name loses.
    if (entry.kind == ChatStore::kEvent) {
        nlohmann::json event = entry.body;
        event["id"] = entry.entryID;
        event["chat_id"] = chat.chatID;
        event["from"] = entry.senderID;
        event["sent"] = ServerTime::dateText(entry.sent);
        return event;
    }
    const MemberRecord* sender = profile(entry.senderID);
    // With viewerLastRead at 7, another member's entry 8 is new and entry 7 is not; the viewer's
    // own messages are never new.
    nlohmann::json message = {
        {"id", entry.entryID},
        {"chat_id", chat.chatID},

        {"is_new", entry.senderID != viewerID_ && entry.seq > viewerLastRead},
        {"sendOn", ServerTime::dateText(entry.sent)},
        {"sender",
         {{"profileId", entry.senderID},
          {"displayName", sender ? sender->name() : std::string()},
          {"pictureUrl", sender ? ProfileJSON::avatarURL(*sender, context_.origin) : ""}}}};
    if (entry.body.contains("messageText")) message["messageText"] = entry.body["messageText"];
    // Seeded messages had no sending device: their id is their identity on every device.
    message["local_uuid"] = entry.body.contains("local_uuid") ? entry.body["local_uuid"]
                                                              : nlohmann::json(entry.entryID);
    if (chat.isGroup) {
        message["recepient"] = {{"groupChatId", chat.chatID}, {"isGroupChat", true}};
    } else {
        // The recipient follows from the sender and not from the viewer, so both members see the
        // same one.
        for (const auto& profileID : chat.members)
            if (profileID != entry.senderID)
                message["recepient"] = {{"profileId", profileID}, {"isGroupChat", false}};
    }
    // A card that gives no reference for this viewer is left out, and the rest of the message
    // still goes.
    if (auto objectID = entry.body.find("message_object"); objectID != entry.body.end())
        if (auto reference = view().reference(objectID->get<std::string>()))
            message["messageObject"] = *reference;
    return message;
}

} // namespace server

/*
 * Registers the messenger's routes: listing and changing chats, reading and publishing messages,
 * and the read, delivery and typing events. Handlers check the request's form, leave changes to
 * chats and messages to ChatService, and turn the result into JSON with a ChatJSON built for the
 * requesting member. Lists are paged by a numeric cursor that the client sends back: display time
 * for chats, sequence number for messages. A message must be stored through ChatService before the
 * live partner is told of it.
 */
#include "Server/Endpoints/MessengerEndpoints.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/ChatJSON.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/Endpoints/Paging.h"
#include "Server/Endpoints/SettingsEndpoints.h"
#include "Server/Messaging/LivePartner.h"

#include <charconv>

namespace server {

namespace {

// Returns nullopt when the parameter is absent, which means the first page. The number must use up
// the whole text, so "12x" is refused, as are "-5" and a value too large for 64 bits.
std::optional<int64_t> cursor(ApiRequest& request, const std::string& name) {
    auto text = request.optionalText(name);
    if (!text) return std::nullopt;
    int64_t value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < 0)
        throw ApiError::invalidParameter(name, "must be a cursor from an earlier answer");
    return value;
}

// One malformed id refuses the whole list, before any chat is created or changed. Only the form is
// checked here, not whether the member exists.
std::vector<std::string> memberList(ApiRequest& request) {
    auto members = TextRules::commaSeparated(request.requiredText("members"));
    for (const auto& member : members)
        if (!TextRules::isIdentifier(member))
            throw ApiError::invalidParameter("members", "names an unknown member");
    return members;
}

std::optional<std::string> groupTitle(ApiRequest& request) {
    return request.optionalText("group_title", 100);
}

} // namespace

void MessengerEndpoints::addRoutes(ApiRouter& router) {
    addChatRoutes(router);
    addMessageRoutes(router);
    router.add("GET", "messenger/config/", kMember, [this](ApiRequest& request) {
        return ApiAnswer(SettingsEndpoints::messengerConfiguration(context_, request));
    });
}

void MessengerEndpoints::addChatRoutes(ApiRouter& router) {
    // Most recent first; "from" is the "displayTimeMicro" of the last chat of the previous page.
    router.add("GET", "messenger/list2/", kMember, [this](ApiRequest& request) {
        auto before = cursor(request, "from");
        // Only ASCII letters are folded, here and in the name below, so other letters must match
        // in their exact case.
        std::string query = platform::lowercasedASCII(request.text("q").value_or(""));
        int64_t limit = Paging::limit(request);
        ChatJSON json(context_, request.profileID());
        nlohmann::json chats = nlohmann::json::array();
        for (const auto& summary : context_.chats.summariesOf(request.profileID())) {
            // Counts the chats already accepted, so those skipped by the cursor or the query do
            // not use up the page.
            if (int64_t(chats.size()) >= limit) break;
            // The cursor is exclusive, which keeps the last chat of the previous page from
            // appearing again.
            if (before && summary.displayTime >= *before) continue;
            nlohmann::json chat = json.chat(summary);
            // The name is taken from the finished JSON, so the search matches the display name
            // this member is sent.
            if (!query.empty() &&
                platform::lowercasedASCII(chat["displayName"].get<std::string>()).find(query) ==
                    std::string::npos) {
                continue;
            }
            chats.push_back(std::move(chat));
        }
        // The unread count depends on the member alone, not on the page or the query.
        return ApiAnswer({{"chats", chats},
                          {"newMessages", context_.chats.unreadMessages(request.profileID())}});
    });
    router.add("GET", "messenger/detail/{}/", kMember, [this](ApiRequest& request) {
        auto chat = ChatService(context_).chatOf(request.profileID(), request.pathValue(0));
        return ApiAnswer({{"chat", ChatJSON(context_, request.profileID())
                                       .chat(context_.chats.summary(chat, request.profileID()))}});
    });
    router.add("POST", "messenger/chat/", kMember, [this](ApiRequest& request) {
        auto chat =
            ChatService(context_).oneToOne(request.profileID(), request.requiredText("profile_id"));
        return ApiAnswer({{"chat", ChatJSON(context_, request.profileID())
                                       .chat(context_.chats.summary(chat, request.profileID()))}});
    });
    router.add("POST", "messenger/group/", kMember, [this](ApiRequest& request) {
        auto chat = ChatService(context_).createGroup(request.profileID(), groupTitle(request),
                                                      memberList(request));
        return ApiAnswer({{"chat", ChatJSON(context_, request.profileID())
                                       .chat(context_.chats.summary(chat, request.profileID()))}});
    });
    router.add("PUT", "messenger/group/{}/", kMember, [this](ApiRequest& request) {
        auto added = ChatService(context_).addMembers(request.profileID(), request.pathValue(0),
                                                      memberList(request));
        ChatJSON json(context_, request.profileID());
        nlohmann::json members = nlohmann::json::array();
        // Lists the members that addMembers reports as added, which need not be the whole
        // requested list.
        for (const auto& profileID : added)
            members.push_back(json.member(profileID));
        return ApiAnswer({{"members", members}, {"chat_id", request.pathValue(0)}});
    });
    router.add("DELETE", "messenger/group/{}/{}/", kMember, [this](ApiRequest& request) {
        ChatService(context_).removeMember(request.profileID(), request.pathValue(0),
                                           request.pathValue(1));
        return ApiAnswer({{"profile_id", request.pathValue(1)}, {"chat_id", request.pathValue(0)}});
    });
    router.add("POST", "messenger/group-title/{}/", kMember, [this](ApiRequest& request) {
        auto title = groupTitle(request);
        // A new group may go without a title, but renaming needs one.
        if (!title) throw ApiError::invalidParameter("group_title", "is required");
        ChatService(context_).rename(request.profileID(), request.pathValue(0), *title);
        return ApiAnswer();
    });
}

void MessengerEndpoints::addMessageRoutes(ApiRouter& router) {
    // Newest first; "last_timestamp" is the cursor of the next older page, and a page past the
    // oldest entry is empty.
    router.add("GET", "messenger/history/{}/", kMember, [this](ApiRequest& request) {
        auto chat = ChatService(context_).chatOf(request.profileID(), request.pathValue(0));
        auto before = cursor(request, "timestamp");
        auto entries = context_.chats.history(chat.chatID, before, Paging::limit(request));
        // The member's read position is fetched once and passed to each entry's JSON; loading
        // history does not move it.
        int64_t lastRead = context_.chats.lastReadSeq(chat.chatID, request.profileID());
        ChatJSON json(context_, request.profileID());
        nlohmann::json messages = nlohmann::json::array();
        for (const auto& entry : entries)
            messages.push_back(json.entry(entry, chat, lastRead));
        // For entries with sequences 9, 8 and 7 the cursor is 7, and the next request asks for
        // what comes before it. An empty page hands back the cursor it was given, or 0 if there
        // was none, so the client's position does not jump.
        int64_t next = entries.empty() ? before.value_or(0) : entries.back().seq;
        return ApiAnswer({{"messages", messages}, {"last_timestamp", std::to_string(next)}});
    });
    router.add("POST", "messenger/publish/", kMember, [this](ApiRequest& request) {
        std::string chatID = request.requiredText("identifier");
        std::string localUUID = request.requiredText("local_uuid");
        auto text = request.optionalText("message", kMaximumMessageLength);
        auto objectID = request.optionalText("message_object");
        // A shared card needs no words.
        if (!text && !objectID) request.requiredText("message", kMaximumMessageLength);
        if (!TextRules::isIdentifier(chatID)) throw ApiError::notFound("The chat");
        if (localUUID.size() > 64) throw ApiError::invalidParameter("local_uuid", "is too long");
        // A shared object may be a catalogue item or a member. It is checked before sending, so a
        // message with an unknown object is never stored.
        if (objectID &&
            (!TextRules::isIdentifier(*objectID) ||
             (!context_.catalogue.find(*objectID) && !context_.members.find(*objectID))))
            throw ApiError::notFound("The shared item");
        ChatService service(context_);
        auto entry = service.send(request.profileID(), chatID, localUUID, text, objectID);
        auto chat = service.chatOf(request.profileID(), chatID);
        // Comes after send, because the partner is given the stored entry and its chat.
        context_.partner->messageSent(chat, entry);
        // The entry's own sequence is passed as the read position, so the position given for the
        // new message already includes it.
        return ApiAnswer(
            {{"message", ChatJSON(context_, request.profileID()).entry(entry, chat, entry.seq)}});
    });
    router.add("POST", "messenger/{}/notification/{}/", kMember, [this](ApiRequest& request) {
        ChatService service(context_);
        auto chat = service.chatOf(request.profileID(), request.pathValue(0));
        // Focus marks everything up to the chat's latest entry as read and sends no signal from
        // here; typing only signals, names no entry and stores nothing in this handler.
        if (request.pathValue(1) == "focus") {
            context_.chats.markRead(chat.chatID, request.profileID(),
                                    context_.chats.lastSeq(chat.chatID));
        } else if (request.pathValue(1) == "typing") {
            service.signal(request.profileID(), chat, "TYPING", std::nullopt);
        } else {
            throw ApiError::notFound("This chat event");
        }
        return ApiAnswer();
    });
    router.add("POST", "messenger/{}/notification/{}/{}/", kMember, [this](ApiRequest& request) {
        ChatService service(context_);
        auto chat = service.chatOf(request.profileID(), request.pathValue(0));
        const std::string& kind = request.pathValue(1);
        // Checked before the message is looked up, so an unknown event is reported as such even
        // when the message id is wrong too.
        if (kind != "viewed" && kind != "delivered") throw ApiError::notFound("This chat event");
        // The entry is looked up within this chat, so its id must belong to the chat in the path.
        auto entry = context_.chats.entry(chat.chatID, request.pathValue(2));
        if (!entry) throw ApiError::notFound("The message");
        // Viewing marks the chat as read up to this message, not up to the newest one; a delivery
        // report leaves the read position alone. Both then signal the chat with the entry's id.
        if (kind == "viewed") context_.chats.markRead(chat.chatID, request.profileID(), entry->seq);
        service.signal(request.profileID(), chat, kind == "viewed" ? "READ" : "DELIVERED",
                       entry->entryID);
        return ApiAnswer();
    });
}

} // namespace server

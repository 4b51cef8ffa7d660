/*
 * Carries out the chat operations: it checks the caller and the named members, changes the store,
 * keeps the channel groups in step and announces the result. Lasting messages and events go
 * through one path that stores first and publishes second, while passing signals are published
 * only. Membership lives in two places, the store and each member's channel groups, so a change to
 * one must be matched in the other. Sessions get their reading rights when their channels are
 * opened and lose them when they are closed.
 */
#include "Server/Endpoints/ChatService.h"

#include "Server/Core/ApiError.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/ChatJSON.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Messaging/ChatPushes.h"
#include "Server/Messaging/MessagePublisher.h"
#include "Server/Security/SecureRandom.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

// The latest entries of a chat searched for a resent message.
constexpr int64_t kResendWindow = 200;

} // namespace

// An unknown chat and a chat the member does not belong to give the same error, so the answer does
// not reveal which ids exist. The result is a copy: later changes in the store do not show in it.
ChatStore::Chat ChatService::chatOf(const std::string& profileID, const std::string& chatID) {
    auto chat = context_.chats.find(chatID);
    if (!chat ||
        std::find(chat->members.begin(), chat->members.end(), profileID) == chat->members.end()) {
        throw ApiError::notFound("The chat");
    }
    return *chat;
}

// The id's form is checked before the lookup, and a profile without an account is refused like an
// unknown one. Callers run this before they store anything, so one bad id rejects the whole
// request.
void ChatService::requireMembers(const std::vector<std::string>& profileIDs) {
    for (const auto& profileID : profileIDs) {
        auto member =
            TextRules::isIdentifier(profileID) ? context_.members.find(profileID) : std::nullopt;
        if (!member || !member->hasAccount)
            throw ApiError("NOT_A_MEMBER", "Only members can take part in chats.");
    }
}

std::string ChatService::nameOf(const std::string& profileID) {
    auto member = context_.members.find(profileID);
    return member ? member->name() : profileID;
}

// Both groups must get the channel: one carries what is published, the other who is present.
// Callers join before they record an event, so that the new members' groups already hold the
// channel when it is published.
void ChatService::join(const std::vector<std::string>& profileIDs, const std::string& chatID) {
    for (const auto& profileID : profileIDs) {
        std::vector<std::string> channel = {ChannelNames::chat(chatID)};
        context_.publisher->addChannelsToGroup(ChannelNames::messagesGroup(profileID), channel);
        context_.publisher->addChannelsToGroup(ChannelNames::presenceGroup(profileID), channel);
    }
}

void ChatService::leave(const std::string& profileID, const std::string& chatID) {
    std::vector<std::string> channel = {ChannelNames::chat(chatID)};
    context_.publisher->removeChannelsFromGroup(ChannelNames::messagesGroup(profileID), channel);
    context_.publisher->removeChannelsFromGroup(ChannelNames::presenceGroup(profileID), channel);
}

// Storing comes first because the publication carries the id the store gave the entry. The JSON is
// built for an empty viewer with nothing read, since one publication serves all members and cannot
// depend on who reads it. Only messages lead to a push; events do not.
ChatStore::Entry ChatService::record(const ChatStore::Chat& chat, const std::string& senderID,
                                     const std::string& kind, const nlohmann::json& body) {
    auto entry =
        context_.chats.appendRead(chat.chatID, senderID, kind, body, ServerTime::uniqueNow());
    context_.publisher->publish(ChannelNames::chat(chat.chatID),
                                ChatJSON(context_, "").entry(entry, chat, 0));
    if (kind == ChatStore::kMessage) ChatPushes::pushMessage(context_, chat, entry);
    return entry;
}

ChatStore::Chat ChatService::oneToOne(const std::string& profileID, const std::string& otherID) {
    if (otherID == profileID)
        throw ApiError::invalidParameter("profile_id", "must name another member");
    requireMembers({otherID});
    auto chat = context_.chats.oneToOne(profileID, otherID);
    if (!chat)
        chat = context_.chats.create(false, std::nullopt, {profileID, otherID},
                                     ServerTime::uniqueNow());
    // Done for a chat found as well as for a new one, so opening an existing chat also restores
    // its channel in both members' groups.
    join(chat->members, chat->chatID);
    return *chat;
}

ChatStore::Chat ChatService::createGroup(const std::string& profileID,
                                         const std::optional<std::string>& title,
                                         const std::vector<std::string>& memberIDs) {
    // The creator goes in first and repeated ids are dropped: creator A with the list B, A, B
    // gives A, B. The size limits apply after that and count the creator, so a list naming only A
    // is refused.
    std::vector<std::string> members = {profileID};
    for (const auto& memberID : memberIDs)
        if (std::find(members.begin(), members.end(), memberID) == members.end())
            members.push_back(memberID);
    if (members.size() < 2)
        throw ApiError::invalidParameter("members", "must name at least one other member");
    if (members.size() > kMaximumGroupSize)
        throw ApiError::invalidParameter("members", "names too many members");
    requireMembers(members);
    auto chat = context_.chats.create(true, title, members, ServerTime::uniqueNow());
    join(chat.members, chat.chatID);
    // Relies on the creator being the first element; the event names only the others as joined.
    std::vector<std::string> others(members.begin() + 1, members.end());
    nlohmann::json joined = nlohmann::json::array();
    ChatJSON json(context_, profileID);
    for (const auto& memberID : others)
        joined.push_back(json.member(memberID));
    record(chat, profileID, ChatStore::kEvent,
           {{"type", "USERS_JOINED"},
            {"title", nameOf(profileID) + " started the group"},
            {"members", joined},
            {"profile_ids", others}});
    return chat;
}

std::vector<std::string> ChatService::addMembers(const std::string& profileID,
                                                 const std::string& chatID,
                                                 const std::vector<std::string>& memberIDs) {
    auto chat = chatOf(profileID, chatID);
    if (!chat.isGroup) throw ApiError("NOT_A_GROUP", "Members can be added to group chats only.");
    // Ids already in the chat and repeats within the request are passed over. Only when nobody is
    // left does the request fail.
    std::set<std::string> present(chat.members.begin(), chat.members.end());
    std::vector<std::string> added;
    for (const auto& memberID : memberIDs)
        if (!present.contains(memberID) &&
            std::find(added.begin(), added.end(), memberID) == added.end())
            added.push_back(memberID);
    if (added.empty()) throw ApiError::invalidParameter("members", "names nobody new");
    // The limit holds for the chat as a whole: 48 members and 3 new ones make 51, so all three are
    // refused and none is added.
    if (chat.members.size() + added.size() > kMaximumGroupSize)
        throw ApiError::invalidParameter("members", "names too many members");
    requireMembers(added);
    context_.chats.addMembers(chatID, added);
    join(added, chatID);
    // The copy from chatOf predates the addition, so the chat is read again to hand record the new
    // membership.
    chat = *context_.chats.find(chatID);
    nlohmann::json joined = nlohmann::json::array();
    ChatJSON json(context_, profileID);
    std::vector<std::string> names;
    for (const auto& memberID : added) {
        joined.push_back(json.member(memberID));
        names.push_back(nameOf(memberID));
    }
    record(chat, profileID, ChatStore::kEvent,
           {{"type", "USERS_JOINED"},
            {"title", nameOf(profileID) + " added " + TextRules::joined(names, ", ")},
            {"members", joined},
            {"profile_ids", added}});
    return added;
}

// Serves both leaving and being removed: when memberID equals profileID, the event says that the
// member left.
void ChatService::removeMember(const std::string& profileID, const std::string& chatID,
                               const std::string& memberID) {
    auto chat = chatOf(profileID, chatID);
    if (!chat.isGroup)
        throw ApiError("NOT_A_GROUP", "Members can be removed from group chats only.");
    if (std::find(chat.members.begin(), chat.members.end(), memberID) == chat.members.end())
        throw ApiError::notFound("The member");
    std::string title = memberID == profileID ? nameOf(profileID) + " left the group"
                                              : nameOf(profileID) + " removed " + nameOf(memberID);
    // Recorded before the removal, while the store and the channel groups still include the
    // member, so the event goes out on a channel that is still in his group.
    auto entry = record(chat, profileID, ChatStore::kEvent,
                        {{"type", "USER_REMOVED"}, {"title", title}, {"profile_ids", {memberID}}});
    context_.chats.removeMember(chatID, memberID);
    leave(memberID, chatID);
    // The chat's channel has left the removed member's group, perhaps before his devices read the
    // event there: it reaches them on their own channel.
    context_.publisher->publish(ChannelNames::member(memberID),
                                ChatJSON(context_, "").entry(entry, chat, 0));
}

void ChatService::rename(const std::string& profileID, const std::string& chatID,
                         const std::string& title) {
    auto chat = chatOf(profileID, chatID);
    if (!chat.isGroup) throw ApiError("NOT_A_GROUP", "Only group chats have a title.");
    context_.chats.setTitle(chatID, title);
    // setTitle changes the store only; the local copy is updated so that record works with the new
    // title.
    chat.title = title;
    record(chat, profileID, ChatStore::kEvent,
           {{"type", "TITLE_CHANGED"},
            {"title", nameOf(profileID) + " renamed the group to " + title},
            {"changed_title", title}});
}

ChatStore::Entry ChatService::send(const std::string& profileID, const std::string& chatID,
                                   const std::string& localUUID,
                                   const std::optional<std::string>& text,
                                   const std::optional<std::string>& objectID) {
    auto chat = chatOf(profileID, chatID);
    // A resend is recognised by kind, sender and local UUID together, so another member's equal
    // UUID does not match. Events take up places in the window too, and a message that has dropped
    // out of it is stored as a new one.
    for (const auto& sent : context_.chats.history(chat.chatID, std::nullopt, kResendWindow)) {
        if (sent.kind == ChatStore::kMessage && sent.senderID == profileID &&
            sent.body.value("local_uuid", "") == localUUID)
            return sent;
    }
    // An absent text or card leaves its key out instead of storing null, which is what ChatJSON
    // tests for when it builds the message.
    nlohmann::json body = {{"local_uuid", localUUID}};
    if (text) body["messageText"] = *text;
    if (objectID) body["message_object"] = *objectID;
    return record(chat, profileID, ChatStore::kMessage, body);
}

// Takes the chat and not its id, and does not check membership itself: the caller must have
// obtained the chat through chatOf. With no stored entry to supply an id, the event gets a random
// one.
void ChatService::signal(const std::string& profileID, const ChatStore::Chat& chat,
                         const std::string& type, const std::optional<std::string>& messageID) {
    nlohmann::json event = {{"id", "evt_" + SecureRandom::hex(8)},
                            {"chat_id", chat.chatID},
                            {"type", type},
                            {"from", profileID},
                            {"sent", ServerTime::dateText(ServerTime::now())}};
    if (messageID) event["message_id"] = *messageID;
    context_.publisher->publish(ChannelNames::chat(chat.chatID), event);
}

void ChatService::openChannels(const SessionStore::Session& session) {
    const std::string& profileID = session.profileID;
    std::vector<std::string> channels;
    for (const auto& chatID : context_.chats.chatIDsOf(profileID))
        channels.push_back(ChannelNames::chat(chatID));
    if (!channels.empty())
        context_.publisher->addChannelsToGroup(ChannelNames::presenceGroup(profileID), channels);
    // Added only after the presence group is filled, so the member's own channel goes to the
    // messages group alone. With two chats, presence gets two channels and messages gets three.
    // This list is never empty, unlike the one for presence.
    channels.push_back(ChannelNames::member(profileID));
    context_.publisher->addChannelsToGroup(ChannelNames::messagesGroup(profileID), channels);
    context_.publisher->addChannelsToGroup(ChannelNames::statusGroup(profileID),
                                           {ChannelNames::status(profileID)});
    // Comes last, so the groups are already filled when the key may read them. Chats joined later
    // need no new grant, because the right is to the group and not to its channels.
    context_.publisher->grantReading(session.authKey, {ChannelNames::notifications(profileID)},
                                     {ChannelNames::messagesGroup(profileID),
                                      ChannelNames::presenceGroup(profileID),
                                      ChannelNames::statusGroup(profileID)},
                                     session.clientUUID, profileID);
}

// Ends the given sessions only. The channel groups belong to the member and stay filled for his
// other sessions.
void ChatService::closeChannels(const std::vector<SessionStore::Session>& sessions) {
    for (const auto& session : sessions) {
        // The key goes first, so no request of the device joins again after the leave. The
        // device's own leave comes after the sign-out's answer, with the key already refused.
        context_.publisher->revoke(session.authKey);
        context_.publisher->leave(session.clientUUID);
    }
}

} // namespace server

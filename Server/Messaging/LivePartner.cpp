/*
 * Plays the absent member of a one-to-one chat. A sent message is checked, marked as answered
 * under the mutex and turned into three timed steps: read, typing, reply. A presence change on a
 * chat channel leads to a comparison of who is there with who should be, and the partner's uuid
 * joins or leaves accordingly. Both paths ask partnerOf whether anyone is to be played, and ask
 * again when a timer fires, because sessions may have changed meanwhile.
 */
#include "Server/Messaging/LivePartner.h"

#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Messaging/MessagePublisher.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

namespace server {

namespace {

constexpr std::string_view kChatChannelPrefix = "chat-";

// A uuid of one of the member's own devices; a partner's is nobody's device.
bool isDeviceOf(const std::string& uuid, const std::string& profileID) {
    // The dash keeps one id from matching a longer one: profile "12" owns "12-phone" but not
    // "123-phone". A partner's uuid has the same beginning, so its suffix has to be ruled out.
    return uuid.starts_with(profileID + "-") && !uuid.ends_with(LivePartner::kUUIDSuffix);
}

} // namespace

LivePartner::LivePartner(ServerContext& context, LivePartnerOptions options)
    : context_(context), options_(options) {}

LivePartner::~LivePartner() {
    stop();
}

void LivePartner::stop() {
    timers_.stop();
}

std::string LivePartner::replyTo(int64_t seq) {
    static constexpr std::array<const char*, 5> kReplies = {
        "Thanks, noted.",
        "Good point. Let me look into it and come back to you.",
        "Sounds good. Talk soon.",
        "Agreed. I will share it with the team.",
        "Interesting. Can we discuss it on a call this week?",
    };
    // The sequence number picks the text, so the same message gets the same reply: 7 % 5 = 2 gives
    // "Sounds good. Talk soon."
    return kReplies[static_cast<size_t>(seq) % kReplies.size()];
}

std::optional<std::string> LivePartner::partnerOf(const ChatStore::Chat& chat,
                                                  const std::string& writerID) {
    if (chat.isGroup || chat.members.size() != 2) return std::nullopt;
    const auto other = std::find_if(chat.members.begin(), chat.members.end(),
                                    [&](const auto& member) { return member != writerID; });
    if (other == chat.members.end()) return std::nullopt;
    // A single session of the other member, on whatever device, is enough to keep the partner
    // silent.
    for (const auto& session : context_.sessions.all())
        if (session.profileID == *other) return std::nullopt;
    return *other;
}

void LivePartner::messageSent(const ChatStore::Chat& chat, const ChatStore::Entry& entry) {
    if (!options_.enabled || entry.kind != ChatStore::kMessage) return;
    const auto partnerID = partnerOf(chat, entry.senderID);
    if (!partnerID) return;
    {
        std::lock_guard lock(mutex_);
        // A chat seen for the first time starts at 0. Check and update share one lock, so two
        // threads bringing the same message cannot both go on; a message older than the newest
        // answered one is dropped as well.
        auto& answered = answered_[chat.chatID];
        if (answered >= entry.seq) return;
        answered = entry.seq;
    }
    react(chat.chatID, *partnerID, entry);
}

void LivePartner::react(const std::string& chatID, const std::string& partnerID,
                        const ChatStore::Entry& entry) {
    // Each step acts only while the partner is still nobody's session: once they sign in, their
    // own device answers.
    auto step = [this, chatID, partnerID, writerID = entry.senderID](auto action) {
        return [this, chatID, partnerID, writerID, action] {
            try {
                auto chat = context_.chats.find(chatID);
                if (!chat || partnerOf(*chat, writerID) != partnerID) return;
                action(ChatService(context_), *chat);
            } catch (const std::exception& error) {
                std::cerr << "quovana-server: a chat partner could not answer: " << error.what()
                          << std::endl;
            }
        };
    };
    // The options are gaps, while the timers take delays from now, so they are added up: by
    // default 800, 1400 and 3600 ms.
    const auto viewedAt = options_.viewed;
    const auto typingAt = viewedAt + options_.typing;
    const auto replyAt = typingAt + options_.reply;
    timers_.schedule(
        viewedAt, step([this, partnerID, entry](ChatService service, const ChatStore::Chat& chat) {
            // The read position is stored before the signal goes out, so the chat is already up to
            // date when a client hears of it.
            context_.chats.markRead(chat.chatID, partnerID, entry.seq);
            service.signal(partnerID, chat, "READ", entry.entryID);
        }));
    timers_.schedule(typingAt, step([partnerID](ChatService service, const ChatStore::Chat& chat) {
                         service.signal(partnerID, chat, "TYPING", std::nullopt);
                     }));
    timers_.schedule(replyAt,
                     step([partnerID, entry](ChatService service, const ChatStore::Chat& chat) {
                         // Named after the message it answers, so it is stored once whatever
                         // happens.
                         service.send(partnerID, chat.chatID, "partner-" + entry.entryID,
                                      replyTo(entry.seq), std::nullopt);
                     }));
}

void LivePartner::presenceChanged(const std::string& channel, const std::string& uuid) {
    // The partner's own joins and leaves are ignored; otherwise each one would set off another
    // round of this check.
    if (!options_.enabled || uuid.ends_with(kUUIDSuffix) ||
        !channel.starts_with(kChatChannelPrefix))
        return;
    const std::string chatID = channel.substr(kChatChannelPrefix.size());
    timers_.schedule(ServerTimers::Clock::duration::zero(), [this, chatID] {
        try {
            followPresence(chatID);
        } catch (const std::exception& error) {
            std::cerr << "quovana-server: a chat partner could not follow presence: "
                      << error.what() << std::endl;
        }
    });
}

// Works from the present occupants and not from the event that led here, so a repeated or late run
// changes nothing that is already right.
void LivePartner::followPresence(const std::string& chatID) {
    auto chat = context_.chats.find(chatID);
    if (!chat) return;
    const std::string channel = ChannelNames::chat(chatID);
    const auto occupants = context_.publisher->occupants(channel);
    for (const auto& memberID : chat->members) {
        const bool memberPresent =
            std::any_of(occupants.begin(), occupants.end(),
                        [&](const auto& uuid) { return isDeviceOf(uuid, memberID); });
        for (const auto& otherID : chat->members) {
            if (otherID == memberID) continue;
            const std::string partnerUUID = uuidOf(otherID);
            const bool partnerPresent =
                std::find(occupants.begin(), occupants.end(), partnerUUID) != occupants.end();
            // With "A-phone" on the channel and B signed in nowhere, "B-partner" joins; once A's
            // last device has left, it leaves. In a group partnerOf gives nothing, so a partner
            // still present is taken off.
            const bool answers = memberPresent && partnerOf(*chat, memberID) == otherID;
            if (answers && !partnerPresent)
                context_.publisher->joinChannels(partnerUUID, {channel});
            if (!answers && partnerPresent)
                context_.publisher->leaveChannels(partnerUUID, {channel});
        }
    }
}

} // namespace server

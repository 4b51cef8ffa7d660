/*
 * Builds one notification per chat member other than the sender and publishes it on that member's
 * own channel. The chat and the message are rendered anew for each recipient, since the JSON is
 * made from that member's point of view.
 */
#include "Server/Messaging/ChatPushes.h"

#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatJSON.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Messaging/MessagePublisher.h"

#include <nlohmann/json.hpp>

namespace server {

void ChatPushes::pushMessage(ServerContext& context, const ChatStore::Chat& chat,
                             const ChatStore::Entry& entry) {
    for (const auto& profileID : chat.members) {
        if (profileID == entry.senderID) continue;
        ChatJSON json(context, profileID);
        const nlohmann::json listed = json.chat(context.chats.summary(chat, profileID));
        nlohmann::json message = json.entry(entry, chat, entry.seq - 1);
        const std::string sender = message["sender"].value("displayName", "");
        // Both strings are taken out before `message` is moved into the payload below. An entry
        // without text shows the fallback, so the alert reads like "Ann: Shared an item".
        const std::string text = message.value("messageText", "Shared an item");
        nlohmann::json aps = {{"alert", sender.empty() ? text : sender + ": " + text},
                              {"chat_id", chat.chatID},
                              {"description", listed.value("displayName", "")},
                              {"message", std::move(message)}};
        // In a one-to-one chat this field carries the sender's id, not that of the member being
        // notified.
        if (!chat.isGroup) aps["recipientProfileId"] = entry.senderID;
        context.publisher->publish(
            ChannelNames::notifications(profileID),
            {{"pn_apns", {{"aps", std::move(aps)}, {"data", nlohmann::json::object()}}}});
    }
}

} // namespace server

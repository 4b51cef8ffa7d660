#include "Server/Messaging/ChatPushes.h"

#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatJSON.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Messaging/LivePartner.h"
#include "Server/Messaging/MessagePublisher.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace server {

namespace {

bool hasDeviceOn(const std::vector<std::string>& occupants, const std::string& profileID) {
    return std::any_of(occupants.begin(), occupants.end(), [&](const std::string& uuid) {
        return uuid.starts_with(profileID + "-") && !uuid.ends_with(LivePartner::kUUIDSuffix);
    });
}

} // namespace

void ChatPushes::pushMessage(ServerContext& context, const ChatStore::Chat& chat,
                             const ChatStore::Entry& entry) {
    const auto occupants = context.publisher->occupants(ChannelNames::chat(chat.chatID));
    for (const auto& profileID : chat.members) {
        if (profileID == entry.senderID || hasDeviceOn(occupants, profileID)) continue;
        ChatJSON json(context, profileID);
        const nlohmann::json listed = json.chat(context.chats.summary(chat, profileID));
        nlohmann::json message = json.entry(entry, chat, entry.seq - 1);
        const std::string sender = message["sender"].value("displayName", "");
        const std::string text = message.value("messageText", "Shared an item");
        nlohmann::json aps = {{"alert", sender.empty() ? text : sender + ": " + text},
                              {"chat_id", chat.chatID},
                              {"description", listed.value("displayName", "")},
                              {"message", std::move(message)}};
        if (!chat.isGroup) aps["recipientProfileId"] = entry.senderID;
        context.publisher->publish(
            ChannelNames::notifications(profileID),
            {{"pn_apns", {{"aps", std::move(aps)}, {"data", nlohmann::json::object()}}}});
    }
}

} // namespace server

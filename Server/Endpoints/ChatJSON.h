#pragma once

#include "Server/Store/ChatStore.h"
#include "Server/Store/MemberRecord.h"

#include "Platform/Foundation/JSON.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace server {

class MemberView;
class ServerContext;

// Chats and their history in the client's form, as one member sees them. The profiles of the
// people involved are loaded once per answer.
class ChatJSON {
public:
    ChatJSON(ServerContext& context, std::string viewerID);
    ~ChatJSON();

    nlohmann::json chat(const ChatStore::Summary& summary);
    // A message or an event of a chat's history, or a publication of one.
    nlohmann::json entry(const ChatStore::Entry& entry, const ChatStore::Chat& chat,
                         int64_t viewerLastRead);
    nlohmann::json member(const std::string& profileID);

private:
    const MemberRecord* profile(const std::string& profileID);
    std::string displayName(const ChatStore::Chat& chat);
    // What a chat's row reads for its last message.
    std::string lastMessageText(const ChatStore::Entry& message);
    // Whether another member of the chat is present on its channel.
    bool isOnline(const ChatStore::Chat& chat) const;
    // Made on first use: only messages that carry a content card need it.
    MemberView& view();

    ServerContext& context_;
    std::string viewerID_;
    std::map<std::string, std::optional<MemberRecord>> profiles_;
    std::unique_ptr<MemberView> view_;
};

} // namespace server

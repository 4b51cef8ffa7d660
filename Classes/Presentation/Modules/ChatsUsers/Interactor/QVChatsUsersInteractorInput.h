#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChat;

// The picker's work on the shared chat list.
class QVChatsUsersInteractorInput {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;
    using Query = std::optional<std::string>;

    virtual ~QVChatsUsersInteractorInput() = default;

    virtual Chats chats() = 0;
    // The one-to-one chats, in their order: no group, no concierge.
    virtual Chats chatsUsersForChats(const Chats& chats) = 0;
    // The chats whose display name holds the query, any case; all for none or "".
    virtual Chats cachedChatsForQuery(const Query& query) = 0;
    virtual void setSearchQuery(const Query& query) = 0;
    virtual void fetchChats() = 0;
    virtual void fetchNextChats() = 0;
    virtual void createGroupChatWithTitleUserIDs(const std::optional<std::string>& title,
                                                 const std::vector<std::string>& userIDs) = 0;
};

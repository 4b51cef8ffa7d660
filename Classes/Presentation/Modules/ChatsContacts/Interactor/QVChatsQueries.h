#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChat;

// What the contacts tab and the chat users picker read of the one chat list, by the same rules
// for both.
class QVChatsQueries final {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;
    using Query = std::optional<std::string>;

    // The one-to-one chats: neither the concierge's nor a group's.
    static Chats usersOf(const Chats& chats);
    // Those whose display name holds the query, whatever the case; all without a query.
    static Chats matchingQuery(const Chats& chats, const Query& query);
    // The chats of a page of the chat storage, in its order.
    static Chats chatsOfPage(const std::optional<QVContentStorage::ContentObjects>& page);
};

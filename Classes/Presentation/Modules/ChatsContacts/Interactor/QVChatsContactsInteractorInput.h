#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChat;

// What the contacts tab asks of its services.
class QVChatsContactsInteractorInput {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;
    using Query = std::optional<std::string>;

    virtual ~QVChatsContactsInteractorInput() = default;

    // Neither denied nor granted: the member has not answered yet.
    virtual bool isAddressBookShouldAskForAccess() = 0;
    virtual bool isAddressBookAccessGranted() = 0;
    virtual bool isAddressBookAccessDenied() = 0;
    virtual void requestAddressBookAccess() = 0;
    virtual void exportLocalContacts() = 0;
    virtual Chats chats() = 0;
    // Neither the concierge chat nor group chats, in order.
    virtual Chats chatsUsersForChats(const Chats& chats) = 0;
    // The loaded chats whose name holds the query in any case; all of them for an empty query.
    virtual Chats cachedChatsForQuery(const Query& query) = 0;
    virtual uint64_t unreadMessagesCount() = 0;
    virtual int64_t chatsContactsPageSize() = 0;
    virtual void setChatsSearchQuery(const Query& query) = 0;
    // The answers carry the search text they were asked with.
    virtual void fetchChatsCached(bool cached) = 0;
    virtual void fetchNextChats() = 0;
    virtual void createGroupChatWithTitleUserIDs(const std::optional<std::string>& title,
                                                 const std::vector<std::string>& userIDs) = 0;
    virtual void listenForChatsUpdates() = 0;
    virtual void stopListeningForChatsUpdates() = 0;
    virtual void fetchFirstContactsWithQueryLimit(const Query& query, int64_t limit) = 0;
    virtual void fetchNextContactsWithQueryFromLimit(const Query& query, int64_t from,
                                                     int64_t limit) = 0;
    virtual bool userWithIDIsCurrentUser(const std::optional<std::string>& userID) = 0;
    virtual void fetchMessengerConfiguration() = 0;
};

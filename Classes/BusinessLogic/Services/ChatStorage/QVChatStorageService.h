#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChat;
class QVChatMessage;

// The member's chat list, loaded in pages, cached under "chats", searched on the server and kept
// current in real time, with the concierge chat always first; one shared instance. Main thread
// only; every completion and handler runs on the main queue. reset() forgets the list, the search
// text, the cursor and every handler; answers still under way then find nobody.
class QVChatStorageService : public QVContentStorage {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;
    using ChatsHandler = std::function<void(const Chats& chats)>;
    using MessageHandler =
        std::function<void(const std::shared_ptr<QVChatMessage>& message, bool online)>;
    using ChatsCompletion = QVCompletion<Chats>;
    using ChatCompletion = QVCompletion<std::shared_ptr<QVChat>>;

    static constexpr int64_t kPageSize = 50;

    // Empty after reset().
    virtual Chats chats() const = 0;
    // With `cached`, the completion runs first with the cached list, unless a fresh first page
    // came before it, then with the first page.
    virtual void fetchAllChatsCachedCompletion(bool cached, ChatsCompletion completion) = 0;
    // The cached list alone (the list in memory once a fresh first page came), answered once.
    virtual void fetchCachedChatsWithCompletion(ChatsCompletion completion) {
        completion(chats(), std::nullopt);
    }
    virtual void createChatWithUserIDCompletion(const std::string& userID,
                                                ChatCompletion completion) = 0;
    virtual void createGroupChatWithTitleUsersIDsCompletion(const std::optional<std::string>& title,
                                                            const std::vector<std::string>& userIDs,
                                                            ChatCompletion completion) = 0;
    // Called at once with a list that is not empty, then after every load of the first page.
    virtual void listenForFirstChatsPageUpdatesWithHandler(ChatsHandler handler) = 0;
    virtual void stopListenForFirstChatsPageUpdates() = 0;
    // An empty handler only starts following presence and chat events.
    virtual void listenForRealTimeChatsUpdatesWithHandler(ChatsHandler handler) = 0;
    // As above, for a screen that goes before the storage: the handler stays until removed with
    // the token returned, or until reset().
    virtual uint64_t listenForRemovableRealTimeChatsUpdatesWithHandler(ChatsHandler handler) {
        listenForRealTimeChatsUpdatesWithHandler(std::move(handler));
        return 0;
    }
    virtual void stopListenForRealTimeChatsUpdatesWithToken([[maybe_unused]] uint64_t token) {}
    // Every incoming message, the member's own included, once its chat is updated; the flag is
    // the chat's online state. A second call replaces the first: each message is handled once.
    virtual void listenForMessagesWithHandler(MessageHandler handler) = 0;
    virtual void stopListenEverything() = 0;
    // The chat on screen, opened modally or in place.
    virtual bool chatWithUniqueIDIsActive(const std::string& chatID) const = 0;
    // The first chat of the list with that id, or none.
    virtual std::shared_ptr<QVChat> chatWithUniqueID(const std::string& chatID) const = 0;
    // Removes the chat from the cache, not from the list in memory.
    virtual void deleteChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual uint64_t unreadCount() const = 0;
    virtual int64_t pageSize() const { return kPageSize; }
    virtual std::optional<std::string> searchString() const = 0;
    // Starts no request.
    virtual void setSearchString(std::optional<std::string> searchString) = 0;
};

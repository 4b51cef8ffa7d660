#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QVChat;
class QVChatMessage;

// The member's chat list and the real-time chat messages that update it; one shared instance.
// Main thread only.
class QVChatStorageService {
public:
    using ChatsHandler = std::function<void(const std::vector<std::shared_ptr<QVChat>>& chats)>;
    using MessageHandler =
        std::function<void(const std::shared_ptr<QVChatMessage>& message, bool online)>;

    virtual ~QVChatStorageService() = default;

    // Empty after reset().
    virtual std::vector<std::shared_ptr<QVChat>> chats() const = 0;
    // The first chat of the list with that id, or none.
    virtual std::shared_ptr<QVChat> chatWithUniqueID(const std::string& chatID) const = 0;
    // The chat on screen, opened modally or in place.
    virtual bool chatWithUniqueIDIsActive(const std::string& chatID) const = 0;
    // Called at once with a list that is not empty, then after every load of the first page.
    virtual void listenForFirstChatsPageUpdatesWithHandler(ChatsHandler handler) = 0;
    // Every incoming message, the member's own included, once its chat is updated; the flag is
    // the chat's online state.
    virtual void listenForMessagesWithHandler(MessageHandler handler) = 0;
    // An empty handler only starts following presence and chat events.
    virtual void listenForRealTimeChatsUpdatesWithHandler(ChatsHandler handler) = 0;
    // Forgets every subscriber and the chat list.
    virtual void reset() = 0;
    virtual void stopListenEverything() = 0;
    virtual void stopListenForFirstChatsPageUpdates() = 0;
};

#pragma once

#include <memory>
#include <optional>
#include <string>

class QVChat;
class QVChatMessage;
class QVChatMessagesStorageServiceDelegate;
class QVFeedObject;

// The model of one open conversation: its history in pages, the cached copy shown first, live
// messages, events and presence, the member's sends and resends, the unsent input and the chat's
// unread count. Reports to its delegates. Main thread only.
class QVChatMessagesStorageService {
public:
    virtual ~QVChatMessagesStorageService() = default;

    // Keeps messages, pagings, subscriptions and delegates.
    virtual void configureWithChat(const std::shared_ptr<QVChat>& chat) = 0;
    // A second call without a stop replaces the subscriptions of the first.
    virtual void listenForChatEvents() = 0;
    virtual void stopListeningForChatEvents() = 0;
    // One subscription per member of the chat; a second call replaces those of the first.
    virtual void listenForPresenceChatMembers() = 0;
    virtual void stopListeningForPresence() = 0;
    // The next older page; `initially` when the conversation opens, which shows the cached
    // conversation and asks for the newest page again.
    virtual void fetchPreviousMessagesInitially(bool initially) = 0;
    virtual void sendMessageWithTextAndObject(const std::optional<std::string>& text,
                                              const std::shared_ptr<QVFeedObject>& object) = 0;
    // A failed message again, with its local UUID.
    virtual void reSendMessage(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual void sendTypingEvent() = 0;
    virtual void fetchTypingEventTimeInterval() = 0;
    virtual void storeChatInputWithTextAndObject(const std::optional<std::string>& text,
                                                 const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void fetchChatInput() = 0;
    // Held weakly: a delegate that goes away is no longer called.
    virtual void
    registerDelegate(const std::shared_ptr<QVChatMessagesStorageServiceDelegate>& delegate) = 0;
    virtual void
    unregisterDelegate(const std::shared_ptr<QVChatMessagesStorageServiceDelegate>& delegate) = 0;
    // Takes the chat from the server; with `lower`, a chat read here while the server still
    // counts unread messages lowers the unread counter by them.
    virtual void updateChatForUpdatingUnreadMessagesCount(bool lower) = 0;
    // Into the cached conversation of the message's own chat.
    virtual void addMessageToCache(const std::shared_ptr<QVChatMessage>& message) = 0;
};

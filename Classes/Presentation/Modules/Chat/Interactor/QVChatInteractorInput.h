#pragma once

#include <memory>
#include <optional>
#include <string>

class QVChat;
class QVChatMessage;
class QVFeedObject;

// What the conversation asks of the services. Storage operations do nothing until a chat is
// bound.
class QVChatInteractorInput {
public:
    virtual ~QVChatInteractorInput() = default;

    virtual void fetchChatWithUserID(const std::string& userID) = 0;
    virtual void fetchChatWithSlug(const std::string& slug) = 0;
    // Binds the chat's message storage once; later calls change nothing.
    virtual void configureForChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void deconfigure() = 0;
    virtual void fetchPreviousMessagesInitially(bool initially) = 0;
    virtual void fetchChats() = 0;
    virtual void listenForChatEvents() = 0;
    virtual void stopListeningForChatEvents() = 0;
    virtual void listenForPresenceUsers() = 0;
    virtual void stopListeningForPresence() = 0;
    virtual void sendMessageWithTextAndObject(const std::optional<std::string>& text,
                                              const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void reSendMessage(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual void storeChatInputWithTextAndObject(const std::optional<std::string>& text,
                                                 const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void fetchChatInput() = 0;
    virtual void sendTypingEvent() = 0;
    virtual void fetchTypingEventTimeInterval() = 0;
    // Answered through didFetchMessengerConfiguration, with none when it cannot be had.
    virtual void fetchMessengerConfiguration() = 0;
    virtual void chatWithUniqueIDBecomeActiveModally(const std::string& uniqueID, bool modally) = 0;
    virtual void chatClosedModally(bool modally) = 0;
    // Empty while nobody is signed in.
    virtual std::string currentUserID() = 0;
    virtual void fetchMessageContentObject(const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    // The chat again from the server, lowering the unread counter by what it still counts.
    virtual void updateChatForUpdateUnreadMessagesCount() = 0;
    virtual void addMessageToCache(const std::shared_ptr<QVChatMessage>& message) = 0;
};

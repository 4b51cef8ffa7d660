#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBaseObject;
class QVChatMessage;
class QVFeedObject;

// What the message storage of one chat tells the conversation on screen. Every call is made on
// the main thread, to every registered delegate in the order of registration.
class QVChatMessagesStorageServiceDelegate {
public:
    // QVChatMessage and QVChatEvent entries, oldest first.
    using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

    virtual ~QVChatMessagesStorageServiceDelegate() = default;

    // After every typing event.
    virtual void typingStatusUpdated() = 0;
    virtual void titleUpdated() = 0;
    // After a member joined or left and after every presence change.
    virtual void statusUpdated() = 0;
    // The whole conversation to show.
    virtual void displayObjects(const Objects& objects) = 0;
    // The server's copy of one of the member's own messages.
    virtual void updateObjects(const Objects& objects) = 0;
    // One new real-time message, or one chat event with a title.
    virtual void appendObjects(const Objects& objects) = 0;
    // An older history page.
    virtual void prependObjects(const Objects& objects) = 0;
    // After every history page; 0 when there is nothing older.
    virtual void didFetchPreviousMessagesWithCount(int64_t count) = 0;
    virtual void didFailToFetchPreviousMessagesWithError(const QVError& error) = 0;
    // After every read of the cached conversation, an empty one too.
    virtual void didFetchCachedMessages() = 0;
    virtual void didStartSendingMessage(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual void didStartResendingMessage(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual void didFailToSendMessageWithError(const std::shared_ptr<QVChatMessage>& message,
                                               const QVError& error) = 0;
    virtual void didFetchChatInputTextAndObject(const std::optional<std::string>& text,
                                                const std::shared_ptr<QVFeedObject>& object) = 0;
    // Seconds between typing notices; 0 without a messenger configuration.
    virtual void didFetchTypingEventInterval(double interval) = 0;
};

#pragma once

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatHistoryMerge.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QVBaseObject;
class QVCacheService;
class QVChatEvent;
class QVChatEventsSenderService;
class QVChatHistoryPaging;
class QVChatListenerService;
class QVChatMessagesSenderService;
class QVChatMessagesStorageServiceState;
class QVChatService;
class QVMessengerConfigurationStorage;
class QVNotificationsCounterService;
class QVPresenceEvent;
class QVPresenceListenerService;
class QVSessionStorage;
class QVSubscriber;

// A live message is the echo of the member's own only when it comes from the member's own id and
// names a message sent from here; another member's message that names an entry held for someone
// else is refused, and so is one named like the stored input ("input-"), so nobody can replace
// what the member wrote. A message or event that is already held is handled once. Live messages
// are taken when the delivery that brought them ends, all together: those not held are looked up
// in the cache in one read, and another member's newest one is reported viewed, which marks the
// ones before it read too; one report is under way at a time. The newest page
// is merged on a background queue over copies of the identities and dates, and the result applied
// on the main queue with whatever arrived meanwhile; a cached conversation read before a fresh
// page was shown is dropped, and replacing the cached conversation keeps the member's messages
// the server has not confirmed. Sign-out empties the storage; answers to earlier requests then
// find nobody.
class QVChatMessagesStorageServiceImplementation final
    : public QVChatMessagesStorageService,
      public std::enable_shared_from_this<QVChatMessagesStorageServiceImplementation> {
public:
    using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

    static constexpr const char* kCachedChatMessagesListFormat = "cachedChatMessages_%@";
    static constexpr const char* kChatInputIdentifierFormat = "input-%@";

    std::shared_ptr<QVChatMessagesStorageServiceState> state;
    std::shared_ptr<QVChatService> chatService;
    std::shared_ptr<QVCacheService> cacheService;
    std::shared_ptr<QVChatListenerService> chatListenerService;
    std::shared_ptr<QVPresenceListenerService> presenceListenerService;
    std::shared_ptr<QVChatMessagesSenderService> chatMessagesSenderService;
    std::shared_ptr<QVChatEventsSenderService> chatEventsSenderService;
    std::shared_ptr<QVMessengerConfigurationStorage> messengerConfigurationStorage;
    std::shared_ptr<QVNotificationsCounterService> notificationsCounter;
    // Tells the member's own messages from others'.
    std::shared_ptr<QVSessionStorage> sessionStorage;

    void configureWithChat(const std::shared_ptr<QVChat>& chat) override;
    void listenForChatEvents() override;
    void stopListeningForChatEvents() override;
    void listenForPresenceChatMembers() override;
    void stopListeningForPresence() override;
    void fetchPreviousMessagesInitially(bool initially) override;
    void sendMessageWithTextAndObject(const std::optional<std::string>& text,
                                      const std::shared_ptr<QVFeedObject>& object) override;
    void reSendMessage(const std::shared_ptr<QVChatMessage>& message) override;
    void sendTypingEvent() override;
    void fetchTypingEventTimeInterval() override;
    void storeChatInputWithTextAndObject(const std::optional<std::string>& text,
                                         const std::shared_ptr<QVFeedObject>& object) override;
    void fetchChatInput() override;
    void registerDelegate(
        const std::shared_ptr<QVChatMessagesStorageServiceDelegate>& delegate) override;
    void unregisterDelegate(
        const std::shared_ptr<QVChatMessagesStorageServiceDelegate>& delegate) override;
    void updateChatForUpdatingUnreadMessagesCount(bool lower) override;
    void addMessageToCache(const std::shared_ptr<QVChatMessage>& message) override;

    // What the listeners hand over.
    void didReceiveMessage(const std::shared_ptr<QVChatMessage>& message);
    void didReceiveEvent(const std::shared_ptr<QVChatEvent>& event);
    void didReceivePresenceEvent(const std::shared_ptr<QVPresenceEvent>& event);

    const std::shared_ptr<QVSubscriber>& eventsSubscriber() const { return eventsSubscriber_; }
    const std::shared_ptr<QVSubscriber>& messagesSubscriber() const { return messagesSubscriber_; }
    const std::vector<std::shared_ptr<QVSubscriber>>& presenceSubscribers() const {
        return presenceSubscribers_;
    }
    // Empties the conversation, the subscriptions, the delegates and the pagings' page ids.
    void reset();

private:
    using Delegate = QVChatMessagesStorageServiceDelegate;

    void notifyDelegates(const std::function<void(Delegate&)>& call) const;
    std::optional<std::string> chatID() const;
    std::optional<std::string> currentUserID() const;
    std::string cachedListIdentifier(const std::string& chatID) const;
    void readCachedConversation(const std::string& chatID);
    void didReadCachedConversation(Objects objects);
    void didFetchPage(const std::string& chatID, bool firstPage, bool initially,
                      const std::shared_ptr<QVChatHistoryPaging>& paging, Objects page,
                      std::optional<QVChatHistoryPaging> next);
    void mergePage(Objects page);
    void applyMerge(const Objects& cached, const Objects& page,
                    const QVChatHistoryMerge::Result& result);
    void setMessages(Objects messages);
    void clearUnreadCount();
    void reportViewed(const Objects& page);
    // The page and, after it, the member's messages that the server has not confirmed yet.
    Objects withUnconfirmed(const Objects& page) const;
    void rememberUnconfirmed(const Objects& objects);
    std::shared_ptr<QVBaseObject> heldEntry(const std::string& identity) const;
    void takeReceivedMessages();
    // What became of a live message: the caller stores it and tells the delegates.
    enum class Taken { Dropped, Confirmed, Appended };
    Taken takeReceivedMessage(const std::shared_ptr<QVChatMessage>& message,
                              std::shared_ptr<QVBaseObject> cached);
    void reportNewestViewed();
    void sendMessage(const std::shared_ptr<QVChatMessage>& message, bool resend);
    void didSendMessage(const std::shared_ptr<QVChatMessage>& message,
                        std::optional<QVError> error);
    void cache(const std::shared_ptr<QVBaseObject>& object);
    void addToCachedConversation(Objects objects);
    // None of the members heard present is left: the server says whether another is on the chat.
    void confirmOnlineState();

    std::vector<std::weak_ptr<Delegate>> delegates_;
    std::shared_ptr<QVSubscriber> eventsSubscriber_;
    std::shared_ptr<QVSubscriber> messagesSubscriber_;
    std::vector<std::shared_ptr<QVSubscriber>> presenceSubscribers_;
    uint64_t generation_ = 0;
    // Counts the newest pages shown, so a cached conversation read before one is dropped.
    uint64_t freshPagesShown_ = 0;
    // The last page replacing the paging came without a cursor: there is nothing older to ask
    // for, and asking with no page id would fetch the newest page again into the older ones.
    bool reachedHistoryStart_ = false;
    // The state's entries, and the titled events shown live, by cache identity.
    std::unordered_map<std::string, std::shared_ptr<QVBaseObject>> held_;
    // The member's messages sent or read from the cache and not confirmed by an echo yet.
    std::unordered_map<std::string, std::shared_ptr<QVChatMessage>> unconfirmed_;
    std::set<std::string> onlineMembers_;
    // Counts the presence events heard, so the server's word on an older one is not taken.
    uint64_t presenceHeard_ = 0;
    // Live messages of the delivery under way, in the order they came.
    std::vector<std::shared_ptr<QVChatMessage>> received_;
    // Another member's newest message not reported viewed yet, with its chat.
    std::optional<std::pair<std::string, std::string>> unreportedViewed_;
    bool reportingViewed_ = false;
    QVSignOutObserver signOut_{[this] { reset(); }};
};

#pragma once

#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QVAlertService;
class QVApplicationStateStorageService;
class QVCacheService;
class QVChatEvent;
class QVChatListenerService;
class QVChatService;
class QVNotificationsCounterService;
class QVPresenceEvent;
class QVPresenceListenerService;
class QVSessionStorage;
class QVSubscriber;

// Answers are applied only for the generation that asked: reset() starts a new one, so a page or
// a chat fetched for the member who signed out never reaches the next. A fresh first page is
// never replaced by a cached list read before it arrived. Next pages skip chats already listed,
// and the cursor is the last chat of the page as the server sent it. A chat that is neither
// listed nor cached is fetched once however many of its messages arrive meanwhile. A live
// message that arrives while a page is under way is applied again over that page's answer,
// which the server may have written before it knew the message. The chats and the list that
// live messages change are written to the cache once the delivery that brought them ends, and
// before anything else of this storage reads or writes the cache.
class QVChatStorageServiceImplementation final
    : public QVChatStorageService,
      public std::enable_shared_from_this<QVChatStorageServiceImplementation> {
public:
    static constexpr const char* kChatsCacheListIdentifier = "chats";

    std::shared_ptr<QVChatService> chatService;
    std::shared_ptr<QVCacheService> cacheService;
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVAlertService> alertService;
    std::shared_ptr<QVApplicationStateStorageService> applicationStateStorageService;
    std::shared_ptr<QVPresenceListenerService> presenceListenerService;
    std::shared_ptr<QVChatListenerService> chatListenerService;
    std::shared_ptr<QVNotificationsCounterService> notificationsCounter;

    void fetchInitialContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchCurrentContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchNextContentChunkWithCompletion(ContentCompletion completion) override;
    std::optional<ContentObjects> currentContentChunk() const override;
    size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>& object) const override;
    bool canFetchNextContentChunk() const override { return !isOnLastPage_; }
    void reset() override;

    Chats chats() const override { return chats_; }
    void fetchAllChatsCachedCompletion(bool cached, ChatsCompletion completion) override;
    void fetchCachedChatsWithCompletion(ChatsCompletion completion) override;
    void createChatWithUserIDCompletion(const std::string& userID,
                                        ChatCompletion completion) override;
    void createGroupChatWithTitleUsersIDsCompletion(const std::optional<std::string>& title,
                                                    const std::vector<std::string>& userIDs,
                                                    ChatCompletion completion) override;
    void listenForFirstChatsPageUpdatesWithHandler(ChatsHandler handler) override;
    void stopListenForFirstChatsPageUpdates() override { firstPageHandlers_.clear(); }
    void listenForRealTimeChatsUpdatesWithHandler(ChatsHandler handler) override;
    uint64_t listenForRemovableRealTimeChatsUpdatesWithHandler(ChatsHandler handler) override;
    void stopListenForRealTimeChatsUpdatesWithToken(uint64_t token) override {
        removableChatsUpdatesHandlers_.erase(token);
    }
    size_t chatsUpdatesHandlersCount() const {
        return chatsUpdatesHandlers_.size() + removableChatsUpdatesHandlers_.size();
    }
    void listenForMessagesWithHandler(MessageHandler handler) override;
    void stopListenEverything() override;
    bool chatWithUniqueIDIsActive(const std::string& chatID) const override;
    std::shared_ptr<QVChat> chatWithUniqueID(const std::string& chatID) const override;
    void deleteChat(const std::shared_ptr<QVChat>& chat) override;
    uint64_t unreadCount() const override;
    std::optional<std::string> searchString() const override { return searchString_; }
    void setSearchString(std::optional<std::string> searchString) override {
        searchString_ = std::move(searchString);
    }

    const std::optional<std::string>& pagingID() const { return pagingID_; }
    // Page requests sent and not answered yet.
    size_t pagesUnderWay() const { return pagesUnderWay_.size(); }

    // What the listeners hand over.
    void didReceiveMessage(const std::shared_ptr<QVChatMessage>& message);
    void didReceiveEvent(const std::shared_ptr<QVChatEvent>& event);
    void didReceivePresenceEvent(const std::shared_ptr<QVPresenceEvent>& event);

private:
    using PageCompletion = std::function<void(Chats page, std::optional<QVError> error)>;

    struct LiveMessage {
        uint64_t sequence = 0;
        std::shared_ptr<QVChatMessage> message;
        // It raised the chat's unread count.
        bool counted = false;
        // In place of a message: a chat the member was added to, which a first page asked for
        // before it existed does not list.
        std::shared_ptr<QVChat> joinedChat;
    };

    // What a chat in a server's answer shows of the live messages heard after the answer was
    // asked for: those older than the chat's time, and of those stamped with its very time (a
    // chat's creation and its first message may share one) the ones heard up to the one it shows
    // as its last. Times alone would take a chat created with its message's time for one that
    // shows it.
    struct AnsweredChat {
        std::optional<QVDate> time;
        uint64_t lastShownAtItsTime = 0;

        bool shows(const LiveMessage& live) const;
    };

    // The list with the first concierge chat, and every chat equal to it, moved to the front.
    void setChats(Chats chats);
    void fetchPageFrom(const std::optional<std::string>& from, PageCompletion completion);
    // The cache's list, unless a fresh first page came meanwhile (then the list in memory).
    void readCachedChats(const std::function<void(Chats, std::optional<QVError>)>& done);
    // Writes the chats waiting to be written, then the list.
    void cacheList();
    // A chat a live message changed, to be written once the delivery ends (with the list, when
    // that changed too).
    void cacheLater(const std::shared_ptr<QVChat>& chat);
    // Writes the chats waiting to be written, and the list when a live message changed it.
    void writeUnwritten();
    void fetchChatWithUniqueIDCompletion(const std::string& chatID,
                                         std::function<void(std::shared_ptr<QVChat>)> completion);
    void handleNewMessageInChat(const std::shared_ptr<QVChatMessage>& message,
                                const std::shared_ptr<QVChat>& chat);
    // Applies the live messages that came after the page was asked for and the server's answer
    // does not show; a first page also gets their chats moved to the front, as they were.
    // Returns how many of them raised an unread count, less what the member's own messages
    // marked read.
    int64_t reapplyLiveMessagesSince(uint64_t sequence, Chats& page, bool firstPage) const;
    AnsweredChat answeredOf(const QVChat& chat, uint64_t sequence) const;
    void forgetLiveMessagesNoPageNeeds();
    void notifyFirstChatsPageUpdatesSubscribers();
    void notifyChatsUpdatesSubscribers();
    // While a search text is set the list shows its results, which the cache does not hold.
    // The list is read again when this storage wrote it before the read's answer came.
    void fetchCacheAndNotifyChatsUpdatesSubscribers();
    void listenForPresenceIfNeeded();
    void listenForEventsIfNeeded();
    std::shared_ptr<QVChat> cachedChat(const std::optional<std::string>& chatID) const;
    void listJoinedChat(const std::shared_ptr<QVChat>& chat);
    void insertIntoCachedList(const std::shared_ptr<QVChat>& chat);
    // `then`, when set, runs on the main queue once the list holds the chat. A list written
    // between the read and its answer is read again, so the chat joins that list, not an older one.
    void insertIntoCachedListThen(const std::shared_ptr<QVChat>& chat, std::function<void()> then);
    std::optional<std::string> currentUserID() const;
    bool isOwnMessage(const QVChatMessage& message) const;
    void markChatRead(QVChat& chat);
    void didReceiveReadEvent(const QVChatEvent& event);
    void confirmPresenceInChat(const QVChat& chat);

    Chats chats_;
    std::optional<std::string> searchString_;
    std::optional<std::string> pagingID_;
    bool isOnLastPage_ = false;
    std::optional<QVError> error_;
    uint64_t generation_ = 0;
    // Counts the first pages applied, so a cached list read before one is dropped.
    uint64_t firstPagesApplied_ = 0;
    // Counts the changes of the cached list this storage asked for. They run in order with its
    // reads, so a read asked for before the last of them answers an older list.
    uint64_t listChanges_ = 0;
    std::shared_ptr<QVSubscriber> messagesSubscriber_;
    MessageHandler messageHandler_;
    std::vector<ChatsHandler> chatsUpdatesHandlers_;
    std::map<uint64_t, ChatsHandler> removableChatsUpdatesHandlers_;
    uint64_t lastHandlerToken_ = 0;
    std::vector<ChatsHandler> firstPageHandlers_;
    std::shared_ptr<QVSubscriber> presenceSubscriber_;
    std::shared_ptr<QVSubscriber> eventsSubscriber_;
    // Messages waiting for the fetch of a chat that is neither listed nor cached.
    std::map<std::string, std::vector<std::shared_ptr<QVChatMessage>>> waitingForChat_;
    // The live sequence at the start of each page request under way, and the live messages
    // handled since the oldest of them.
    std::multiset<uint64_t> pagesUnderWay_;
    std::vector<LiveMessage> liveMessages_;
    uint64_t liveSequence_ = 0;
    // Chats live messages changed since the cache was last written, and whether the list changed.
    std::vector<std::shared_ptr<QVChat>> unwrittenChats_;
    bool listUnwritten_ = false;
    // The occupants each member was last heard present through, by the member's id.
    std::map<std::string, std::set<std::string>> occupantsOfUser_;
    // The live sequence at the last presence event of each member.
    std::map<std::string, uint64_t> presenceHeardAt_;
    // The server's word on a member none of whose known occupants is left: the live sequence of
    // the presence event it answers, and whether he is on the chat.
    std::map<std::string, std::pair<uint64_t, bool>> confirmedPresence_;
};

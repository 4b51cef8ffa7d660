#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVPresenceEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Messenger/QVSubscriber.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Alert/QVAlertService.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageService.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/Chat/QVChatService.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterService.h"
#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Net/URLError.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace {

// An answer asked for before a reset is dropped as cancelled: no screen reports it as a failure.
QVError answerForAnEarlierMember() {
    return platform::URLError::withCode(platform::kURLErrorCancelled);
}

bool sameChat(const std::shared_ptr<QVChat>& a, const std::shared_ptr<QVChat>& b) {
    if (!a || !b) return false;
    if (a == b) return true;
    return a->uniqueID && a->uniqueID == b->uniqueID;
}

QVContentStorage::ContentObjects contentOf(const QVChatStorageService::Chats& chats) {
    return QVContentStorage::ContentObjects(chats.begin(), chats.end());
}

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool hasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// The chat's own list of members names a sender whose message came without a name.
std::optional<std::string> nameOfMember(const QVChat& chat, const std::optional<std::string>& id) {
    if (!id || !chat.members) return std::nullopt;
    for (const auto& member : *chat.members)
        if (member && member->uniqueID == id) return member->name;
    return std::nullopt;
}

// What a chat's row shows of the message as its last: its text, or the item it shares.
std::optional<std::string> descriptionOf(const QVChatMessage& message) {
    if (message.text) return message.text;
    if (!message.feedObject) return std::nullopt;
    return platform::stringWithFormat(QVLocalizedString("Shared %@: %@"),
                                      lowercased(message.feedObject->type.value_or("")),
                                      message.feedObject->title.value_or(""));
}

// The chat shows the message as its last: its writer and what it says.
bool showsAsLast(const QVChat& chat, const QVChatMessage& message) {
    const auto writer = message.sender ? message.sender->uniqueID : std::nullopt;
    const auto lastWriter = chat.lastSender ? chat.lastSender->uniqueID : std::nullopt;
    return lastWriter == writer && chat.chatDescription == descriptionOf(message);
}

void applyMessageToChat(const QVChatMessage& message, QVChat& chat) {
    const auto& sender = message.sender;
    if (sender) {
        // A chat that came live has no last sender yet: its row still names who wrote.
        if (!chat.lastSender) chat.lastSender = std::make_shared<QVChatMember>();
        chat.lastSender->uniqueID = sender->uniqueID;
        chat.lastSender->name =
            hasText(sender->name) ? sender->name : nameOfMember(chat, sender->uniqueID);
        chat.lastSender->imageURL = sender->imageURL;
    }
    chat.displayTime = message.date;
    if (auto description = descriptionOf(message)) chat.chatDescription = std::move(description);
}

} // namespace

void QVChatStorageServiceImplementation::fetchInitialContentChunkWithCompletion(
    ContentCompletion completion) {
    fetchAllChatsCachedCompletion(
        false, [done = std::move(completion).block()](Chats chats, std::optional<QVError> error) {
            done(contentOf(chats), std::move(error));
        });
}

void QVChatStorageServiceImplementation::fetchCurrentContentChunkWithCompletion(
    ContentCompletion completion) {
    completion(contentOf(chats_), error_);
}

void QVChatStorageServiceImplementation::fetchNextContentChunkWithCompletion(
    ContentCompletion completion) {
    const auto generation = generation_;
    const bool searching = hasText(searchString_);
    fetchPageFrom(pagingID_,
                  [weak = weak_from_this(), generation, searching,
                   done = std::move(completion).block()](Chats page, std::optional<QVError> error) {
                      auto self = weak.lock();
                      if (!self || self->generation_ != generation)
                          return done(std::nullopt, answerForAnEarlierMember());
                      if (error) return done(std::nullopt, std::move(error));
                      self->isOnLastPage_ = page.empty();
                      if (!page.empty() && page.back()->displayTimeMicro)
                          self->pagingID_ = page.back()->displayTimeMicro;
                      auto chats = self->chats_;
                      for (const auto& chat : page) {
                          if (std::none_of(chats.begin(), chats.end(), [&](const auto& listed) {
                                  return sameChat(listed, chat);
                              }))
                              chats.push_back(chat);
                      }
                      self->setChats(std::move(chats));
                      if (!searching) self->cacheList();
                      done(contentOf(page), std::nullopt);
                  });
}

std::optional<QVContentStorage::ContentObjects>
QVChatStorageServiceImplementation::currentContentChunk() const {
    return contentOf(chats_);
}

size_t QVChatStorageServiceImplementation::indexOfContentObject(
    const std::shared_ptr<QVBaseObject>& object) const {
    return QVContentObjects::indexOfObject(contentOf(chats_), object);
}

void QVChatStorageServiceImplementation::reset() {
    ++generation_;
    chats_.clear();
    searchString_.reset();
    pagingID_.reset();
    isOnLastPage_ = false;
    error_.reset();
    messageHandler_ = nullptr;
    chatsUpdatesHandlers_.clear();
    removableChatsUpdatesHandlers_.clear();
    firstPageHandlers_.clear();
    waitingForChat_.clear();
    unwrittenChats_.clear();
    listUnwritten_ = false;
    pagesUnderWay_.clear();
    liveMessages_.clear();
    occupantsOfUser_.clear();
    presenceHeardAt_.clear();
    confirmedPresence_.clear();
}

void QVChatStorageServiceImplementation::fetchAllChatsCachedCompletion(bool cached,
                                                                       ChatsCompletion completion) {
    auto done = std::move(completion).block();
    const auto generation = generation_;
    if (cached) readCachedChats(done);
    const bool searching = hasText(searchString_);
    fetchPageFrom(std::nullopt, [weak = weak_from_this(), generation, searching,
                                 done](Chats page, std::optional<QVError> error) {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return done({}, answerForAnEarlierMember());
        self->error_ = error;
        if (error) return done(self->chats_, std::move(error));
        self->isOnLastPage_ = false;
        self->pagingID_ = page.empty() ? std::nullopt : page.back()->displayTimeMicro;
        ++self->firstPagesApplied_;
        self->setChats(std::move(page));
        if (!searching) self->cacheList();
        self->notifyFirstChatsPageUpdatesSubscribers();
        done(self->chats_, std::nullopt);
    });
}

void QVChatStorageServiceImplementation::fetchCachedChatsWithCompletion(
    ChatsCompletion completion) {
    readCachedChats(std::move(completion).block());
}

void QVChatStorageServiceImplementation::readCachedChats(
    const std::function<void(Chats, std::optional<QVError>)>& done) {
    writeUnwritten();
    const auto generation = generation_;
    const auto pagesBefore = firstPagesApplied_;
    QVRequired(*this, cacheService, "cacheService")
        .fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
            kChatsCacheListIdentifier, [weak = weak_from_this(), generation, pagesBefore,
                                        done](std::optional<QVCacheService::Objects> objects) {
                auto self = weak.lock();
                if (!self || self->generation_ != generation) return;
                if (self->firstPagesApplied_ == pagesBefore)
                    self->setChats(QVContentObjects::objectsOfClass<QVChat>(
                        objects.value_or(QVCacheService::Objects())));
                done(self->chats_, std::nullopt);
            });
}

void QVChatStorageServiceImplementation::fetchPageFrom(const std::optional<std::string>& from,
                                                       PageCompletion completion) {
    const uint64_t sequence = liveSequence_;
    pagesUnderWay_.insert(sequence);
    QVRequired(*this, chatService, "chatService")
        .fetchChatsWithQueryFromLimitCompletion(
            searchString_, from, kPageSize,
            [weak = weak_from_this(), generation = generation_, sequence, firstPage = !from,
             completion = std::move(completion)](Chats chats, uint64_t unread,
                                                 std::optional<QVError> error) {
                auto self = weak.lock();
                if (self && self->generation_ == generation) {
                    self->pagesUnderWay_.erase(self->pagesUnderWay_.find(sequence));
                    if (!error) {
                        std::erase(chats, nullptr);
                        const int64_t unseen =
                            self->reapplyLiveMessagesSince(sequence, chats, firstPage);
                        if (self->notificationsCounter)
                            self->notificationsCounter->updateCountOfUnreadMessages(
                                std::max<int64_t>(static_cast<int64_t>(unread) + unseen, 0));
                    }
                    self->forgetLiveMessagesNoPageNeeds();
                }
                completion(std::move(chats), std::move(error));
            });
}

bool QVChatStorageServiceImplementation::AnsweredChat::shows(const LiveMessage& live) const {
    const auto& date = live.message->date;
    if (!time || !date || *time < *date) return false;
    return *time > *date || live.sequence <= lastShownAtItsTime;
}

QVChatStorageServiceImplementation::AnsweredChat
QVChatStorageServiceImplementation::answeredOf(const QVChat& chat, uint64_t sequence) const {
    AnsweredChat answered{chat.displayTime};
    for (const auto& live : liveMessages_) {
        if (live.sequence <= sequence || !live.message || live.message->chatID != chat.uniqueID ||
            live.message->date != chat.displayTime)
            continue;
        // Those heard before the one it shows as its last are older, though their time is the same.
        if (showsAsLast(chat, *live.message)) answered.lastShownAtItsTime = live.sequence;
    }
    return answered;
}

int64_t QVChatStorageServiceImplementation::reapplyLiveMessagesSince(uint64_t sequence, Chats& page,
                                                                     bool firstPage) const {
    int64_t unseen = 0;
    // Read before any live message changes the chat again.
    std::map<const QVChat*, AnsweredChat> answered;
    // Presence heard while the page was on its way is newer than the page's.
    for (const auto& chat : page) {
        if (!chat->recepientProfileID) continue;
        auto heard = presenceHeardAt_.find(*chat->recepientProfileID);
        if (heard == presenceHeardAt_.end() || heard->second <= sequence) continue;
        auto occupants = occupantsOfUser_.find(heard->first);
        if (occupants != occupantsOfUser_.end() && !occupants->second.empty()) {
            chat->isOnline = true;
            continue;
        }
        // Until the server's word on it comes, the page's stands.
        auto confirmed = confirmedPresence_.find(heard->first);
        if (confirmed != confirmedPresence_.end() && confirmed->second.first == heard->second)
            chat->isOnline = confirmed->second.second;
    }
    for (const auto& live : liveMessages_) {
        if (live.sequence <= sequence) continue;
        if (live.joinedChat) {
            if (firstPage && std::none_of(page.begin(), page.end(), [&](const auto& chat) {
                    return sameChat(chat, live.joinedChat);
                }))
                page.insert(page.begin(), live.joinedChat);
            continue;
        }
        auto found = std::find_if(page.begin(), page.end(), [&](const auto& chat) {
            return chat->uniqueID && chat->uniqueID == live.message->chatID;
        });
        if (found != page.end()) {
            auto chat = *found;
            auto known = answered.try_emplace(chat.get(), answeredOf(*chat, sequence)).first;
            if (known->second.shows(live)) continue;
            applyMessageToChat(*live.message, *chat);
            if (live.counted) ++chat->unreadMessagesCount;
            if (isOwnMessage(*live.message)) {
                unseen -= chat->unreadMessagesCount;
                chat->unreadMessagesCount = 0;
            }
            if (firstPage) {
                page.erase(found);
                page.insert(page.begin(), chat);
            }
        }
        if (live.counted) ++unseen;
    }
    return unseen;
}

void QVChatStorageServiceImplementation::forgetLiveMessagesNoPageNeeds() {
    if (pagesUnderWay_.empty()) return liveMessages_.clear();
    const uint64_t oldest = *pagesUnderWay_.begin();
    std::erase_if(liveMessages_, [&](const auto& live) { return live.sequence <= oldest; });
}

void QVChatStorageServiceImplementation::createChatWithUserIDCompletion(const std::string& userID,
                                                                        ChatCompletion completion) {
    QVRequired(*this, chatService, "chatService")
        .createChatWithUserIDCompletion(
            userID, [weak = weak_from_this(), done = std::move(completion).block()](
                        std::shared_ptr<QVChat> chat, std::optional<QVError> error) {
                auto self = weak.lock();
                if (self && chat && !error) self->insertIntoCachedList(chat);
                done(std::move(chat), std::move(error));
            });
}

void QVChatStorageServiceImplementation::createGroupChatWithTitleUsersIDsCompletion(
    const std::optional<std::string>& title, const std::vector<std::string>& userIDs,
    ChatCompletion completion) {
    QVRequired(*this, chatService, "chatService")
        .createGroupChatWithTitleUserIDsCompletion(
            title, userIDs,
            [weak = weak_from_this(), done = std::move(completion).block()](
                std::shared_ptr<QVChat> chat, std::optional<QVError> error) {
                auto self = weak.lock();
                if (self && chat && !error) self->insertIntoCachedList(chat);
                done(std::move(chat), std::move(error));
            });
}

void QVChatStorageServiceImplementation::listenForFirstChatsPageUpdatesWithHandler(
    ChatsHandler handler) {
    if (!handler) return;
    if (!chats_.empty()) handler(chats_);
    firstPageHandlers_.push_back(std::move(handler));
}

void QVChatStorageServiceImplementation::listenForRealTimeChatsUpdatesWithHandler(
    ChatsHandler handler) {
    if (handler) chatsUpdatesHandlers_.push_back(std::move(handler));
    listenForPresenceIfNeeded();
    listenForEventsIfNeeded();
}

uint64_t QVChatStorageServiceImplementation::listenForRemovableRealTimeChatsUpdatesWithHandler(
    ChatsHandler handler) {
    const uint64_t token = ++lastHandlerToken_;
    if (handler) removableChatsUpdatesHandlers_.emplace(token, std::move(handler));
    listenForPresenceIfNeeded();
    listenForEventsIfNeeded();
    return token;
}

void QVChatStorageServiceImplementation::listenForMessagesWithHandler(MessageHandler handler) {
    messageHandler_ = std::move(handler);
    if (messagesSubscriber_) return;
    messagesSubscriber_ =
        QVRequired(*this, chatListenerService, "chatListenerService")
            .subscribeForMessagesWithHandler(
                [weak = weak_from_this()](const std::shared_ptr<QVChatMessage>& message) {
                    if (auto self = weak.lock()) self->didReceiveMessage(message);
                });
}

void QVChatStorageServiceImplementation::stopListenEverything() {
    if (chatListenerService) {
        if (messagesSubscriber_) chatListenerService->unsubscribe(messagesSubscriber_);
        if (eventsSubscriber_) chatListenerService->unsubscribe(eventsSubscriber_);
    }
    if (presenceListenerService && presenceSubscriber_)
        presenceListenerService->unsubscribe(presenceSubscriber_);
    messagesSubscriber_.reset();
    eventsSubscriber_.reset();
    presenceSubscriber_.reset();
}

bool QVChatStorageServiceImplementation::chatWithUniqueIDIsActive(const std::string& chatID) const {
    auto state = applicationStateStorageService ? applicationStateStorageService->applicationState()
                                                : nullptr;
    if (!state) return false;
    return state->activeModalChatID == chatID || state->activeChatID == chatID;
}

std::shared_ptr<QVChat>
QVChatStorageServiceImplementation::chatWithUniqueID(const std::string& chatID) const {
    for (const auto& chat : chats_) {
        if (chat->uniqueID == chatID) return chat;
    }
    return nullptr;
}

void QVChatStorageServiceImplementation::deleteChat(const std::shared_ptr<QVChat>& chat) {
    if (!chat) return;
    writeUnwritten();
    auto& cache = QVRequired(*this, cacheService, "cacheService");
    ++listChanges_;
    cache.removeObjectFromListWithIdentifierObjectCompletionBlock(kChatsCacheListIdentifier, chat,
                                                                  nullptr);
    cache.removeObjectFromCacheWithCompletionBlock(chat, nullptr);
}

uint64_t QVChatStorageServiceImplementation::unreadCount() const {
    if (!notificationsCounter) return 0;
    return static_cast<uint64_t>(std::max<int64_t>(notificationsCounter->unreadMessagesCount(), 0));
}

void QVChatStorageServiceImplementation::didReceiveMessage(
    const std::shared_ptr<QVChatMessage>& message) {
    if (!message || !message->chatID) return;
    const std::string chatID = *message->chatID;
    if (auto chat = chatWithUniqueID(chatID)) return handleNewMessageInChat(message, chat);
    auto& waiting = waitingForChat_[chatID];
    waiting.push_back(message);
    if (waiting.size() > 1) return;
    const auto generation = generation_;
    fetchChatWithUniqueIDCompletion(
        chatID, [weak = weak_from_this(), chatID, generation](std::shared_ptr<QVChat> chat) {
            auto self = weak.lock();
            if (!self || self->generation_ != generation) return;
            auto found = self->waitingForChat_.find(chatID);
            if (found == self->waitingForChat_.end()) return;
            const auto messages = std::move(found->second);
            self->waitingForChat_.erase(found);
            if (!chat) return;
            for (const auto& waited : messages) {
                // The first message may have listed the chat: later ones go to that copy.
                auto listed = self->chatWithUniqueID(chatID);
                self->handleNewMessageInChat(waited, listed ? listed : chat);
            }
        });
}

void QVChatStorageServiceImplementation::handleNewMessageInChat(
    const std::shared_ptr<QVChatMessage>& message, const std::shared_ptr<QVChat>& chat) {
    const auto& sender = message->sender;
    applyMessageToChat(*message, *chat);
    const bool fromOther = !sender || !sender->uniqueID || sender->uniqueID != currentUserID();
    const bool counted =
        fromOther && !(chat->uniqueID && chatWithUniqueIDIsActive(*chat->uniqueID));
    if (!pagesUnderWay_.empty())
        liveMessages_.push_back({++liveSequence_, message, counted, nullptr});
    if (!fromOther) markChatRead(*chat);
    if (counted) {
        ++chat->unreadMessagesCount;
        if (notificationsCounter) notificationsCounter->increaseCountOfUnreadMessagesBy(1);
        if (alertService) {
            alertService->generateChatMessageSoundSignal();
            alertService->generateChatMessageVibrationSignal();
        }
    }
    cacheLater(chat);
    // Until the list is loaded its cached copy is the only one: the empty list held in memory is
    // neither changed nor written over it.
    if (!chats_.empty()) {
        auto chats = chats_;
        std::erase_if(chats, [&](const auto& listed) { return sameChat(listed, chat); });
        chats.insert(chats.begin(), chat);
        setChats(std::move(chats));
        listUnwritten_ = true;
    }
    if (messageHandler_) messageHandler_(message, chat->isOnline);
    notifyChatsUpdatesSubscribers();
}

void QVChatStorageServiceImplementation::didReceiveEvent(
    const std::shared_ptr<QVChatEvent>& event) {
    if (!event) return;
    const auto type = event->eventType;
    if (type == QVChatEventTypeRead) return didReceiveReadEvent(*event);
    if (type != QVChatEventTypeUserJoined && type != QVChatEventTypeUserRemoved &&
        type != QVChatEventTypeTitleChanged)
        return;
    writeUnwritten();
    auto chat = cachedChat(event->chatID);
    const auto me = currentUserID();
    auto& cache = QVRequired(*this, cacheService, "cacheService");
    switch (event->eventType) {
    case QVChatEventTypeUserJoined: {
        const auto joined =
            event->joinedMembers.value_or(std::vector<std::shared_ptr<QVChatMember>>());
        const bool meJoined = me && std::any_of(joined.begin(), joined.end(), [&](const auto& m) {
                                  return m && m->uniqueID == me;
                              });
        if (meJoined && event->chatID) {
            fetchChatWithUniqueIDCompletion(
                *event->chatID, [weak = weak_from_this()](std::shared_ptr<QVChat> joinedChat) {
                    auto self = weak.lock();
                    if (!self) return;
                    if (!joinedChat) return self->fetchCacheAndNotifyChatsUpdatesSubscribers();
                    if (!self->pagesUnderWay_.empty())
                        self->liveMessages_.push_back(
                            {++self->liveSequence_, nullptr, false, joinedChat});
                    self->listJoinedChat(joinedChat);
                });
            return;
        }
        if (chat) {
            auto members = chat->members.value_or(std::vector<std::shared_ptr<QVChatMember>>());
            for (const auto& member : joined) {
                if (member && std::none_of(members.begin(), members.end(), [&](const auto& m) {
                        return m && m->uniqueID == member->uniqueID;
                    }))
                    members.push_back(member);
            }
            chat->members = std::move(members);
            cache.cacheObjectWithCompletionBlock(chat, nullptr);
        }
        break;
    }
    case QVChatEventTypeUserRemoved: {
        const auto removed = event->profileIDs.value_or(std::vector<std::string>());
        if (me && std::find(removed.begin(), removed.end(), *me) != removed.end()) {
            if (chat) deleteChat(chat);
            if (event->chatID) {
                std::erase_if(
                    chats_, [&](const auto& listed) { return listed->uniqueID == event->chatID; });
            }
        } else if (chat) {
            auto members = chat->members.value_or(std::vector<std::shared_ptr<QVChatMember>>());
            for (const auto& profileID : removed) {
                auto found = std::find_if(members.begin(), members.end(), [&](const auto& m) {
                    return m && m->uniqueID == profileID;
                });
                if (found != members.end()) members.erase(found);
            }
            chat->members = std::move(members);
            cache.cacheObjectWithCompletionBlock(chat, nullptr);
        }
        break;
    }
    case QVChatEventTypeTitleChanged:
        if (chat) {
            chat->displayName = event->chatTitle;
            cache.cacheObjectWithCompletionBlock(chat, nullptr);
        }
        break;
    default:
        return;
    }
    fetchCacheAndNotifyChatsUpdatesSubscribers();
}

// The member read the chat on another of his devices. The server counted that reading; this
// device's own, reported while the chat is open here, is counted already and may be a copy other
// than the listed one.
void QVChatStorageServiceImplementation::didReceiveReadEvent(const QVChatEvent& event) {
    const auto me = currentUserID();
    if (!me || event.fromUserID != me || !event.chatID || chatWithUniqueIDIsActive(*event.chatID))
        return;
    auto chat = chatWithUniqueID(*event.chatID);
    if (!chat) chat = cachedChat(event.chatID);
    if (!chat || chat->unreadMessagesCount <= 0) return;
    chat->unreadMessagesCount = 0;
    cacheLater(chat);
    if (!chats_.empty()) listUnwritten_ = true;
    if (notificationsCounter) notificationsCounter->refreshNotificationsCountFromServer();
    notifyChatsUpdatesSubscribers();
}

// A page that answered while the chat was fetched did not list it: the list takes it in itself
// instead of relying on a reload.
void QVChatStorageServiceImplementation::listJoinedChat(const std::shared_ptr<QVChat>& chat) {
    if (hasText(searchString_)) return notifyChatsUpdatesSubscribers();
    auto chats = chats_;
    std::erase_if(chats, [&](const auto& listed) { return sameChat(listed, chat); });
    chats.insert(chats.begin(), chat);
    setChats(std::move(chats));
    cacheList();
    notifyChatsUpdatesSubscribers();
}

void QVChatStorageServiceImplementation::didReceivePresenceEvent(
    const std::shared_ptr<QVPresenceEvent>& event) {
    if (!event || !event->userID) return;
    // A member stays online while any of his occupants does: his own devices, or the server's
    // stand-in, which leaves as his first device joins.
    presenceHeardAt_[*event->userID] = ++liveSequence_;
    auto& occupants = occupantsOfUser_[*event->userID];
    const std::string occupant = event->occupantID.value_or(*event->userID);
    if (event->eventType == QVPresenceEventTypeJoin) {
        occupants.insert(occupant);
    } else {
        occupants.erase(occupant);
    }
    for (const auto& chat : chats_) {
        if (chat->recepientProfileID != event->userID) continue;
        if (!occupants.empty()) {
            chat->isOnline = true;
            fetchCacheAndNotifyChatsUpdatesSubscribers();
        } else {
            confirmPresenceInChat(*chat);
        }
        return;
    }
}

// The occupant may have left another chat's channel only (a group he was removed from), and be
// on this one still, or be present through an occupant that joined before the list listened: the
// server knows who is on the chat.
void QVChatStorageServiceImplementation::confirmPresenceInChat(const QVChat& chat) {
    if (!chat.uniqueID || !chat.recepientProfileID) return;
    const std::string userID = *chat.recepientProfileID;
    QVRequired(*this, chatService, "chatService")
        .fetchChatWithIDCompletion(
            *chat.uniqueID, [weak = weak_from_this(), generation = generation_,
                             chatID = *chat.uniqueID, userID, heard = presenceHeardAt_[userID]](
                                std::shared_ptr<QVChat> fetched, std::optional<QVError> error) {
                auto self = weak.lock();
                // A later presence event of his has its own say.
                if (!self || self->generation_ != generation ||
                    self->presenceHeardAt_[userID] != heard)
                    return;
                const bool online = !error && fetched && fetched->isOnline;
                self->confirmedPresence_[userID] = {heard, online};
                auto listed = self->chatWithUniqueID(chatID);
                if (!listed || listed->isOnline == online) return;
                // The list may have been loaded anew meanwhile: the chat it holds is the one
                // changed, written and shown.
                listed->isOnline = online;
                self->cacheLater(listed);
                if (!self->chats_.empty()) self->listUnwritten_ = true;
                self->notifyChatsUpdatesSubscribers();
            });
}

void QVChatStorageServiceImplementation::setChats(Chats chats) {
    std::erase(chats, nullptr);
    auto concierge = std::find_if(chats.begin(), chats.end(),
                                  [](const auto& chat) { return chat->isConciergeChat(); });
    if (concierge == chats.end()) {
        chats_ = std::move(chats);
        return;
    }
    auto first = *concierge;
    std::erase_if(chats, [&](const auto& chat) { return sameChat(chat, first); });
    chats.insert(chats.begin(), first);
    chats_ = std::move(chats);
}

void QVChatStorageServiceImplementation::cacheLater(const std::shared_ptr<QVChat>& chat) {
    if (std::find(unwrittenChats_.begin(), unwrittenChats_.end(), chat) != unwrittenChats_.end())
        return;
    unwrittenChats_.push_back(chat);
    if (unwrittenChats_.size() > 1) return;
    // A delivery hands over its messages one by one on this queue: its burst is written once.
    platform::DispatchQueue::main()->async([weak = weak_from_this(), generation = generation_] {
        auto self = weak.lock();
        if (self && self->generation_ == generation) self->writeUnwritten();
    });
}

void QVChatStorageServiceImplementation::writeUnwritten() {
    if (unwrittenChats_.empty() && !listUnwritten_) return;
    auto& cache = QVRequired(*this, cacheService, "cacheService");
    for (const auto& chat : std::exchange(unwrittenChats_, {}))
        cache.cacheObjectWithCompletionBlock(chat, nullptr);
    if (!std::exchange(listUnwritten_, false)) return;
    ++listChanges_;
    cache.cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
        kChatsCacheListIdentifier, contentOf(chats_), nullptr);
}

void QVChatStorageServiceImplementation::cacheList() {
    listUnwritten_ = true;
    writeUnwritten();
}

void QVChatStorageServiceImplementation::fetchChatWithUniqueIDCompletion(
    const std::string& chatID, std::function<void(std::shared_ptr<QVChat>)> completion) {
    const auto generation = generation_;
    QVRequired(*this, chatService, "chatService")
        .fetchChatWithIDCompletion(
            chatID,
            [weak = weak_from_this(), chatID, generation, completion = std::move(completion)](
                std::shared_ptr<QVChat> chat, std::optional<QVError> error) {
                auto self = weak.lock();
                if (!self || self->generation_ != generation) return;
                if (error) chat = nullptr;
                if (!chat) return completion(nullptr);
                self->writeUnwritten();
                if (self->cachedChat(chatID)) {
                    self->cacheService->cacheObjectWithCompletionBlock(chat, nullptr);
                    return completion(chat);
                }
                // A reload of the list right after must find the chat in it.
                self->insertIntoCachedListThen(chat, [chat, completion] { completion(chat); });
            });
}

void QVChatStorageServiceImplementation::notifyFirstChatsPageUpdatesSubscribers() {
    const auto handlers = firstPageHandlers_;
    for (const auto& handler : handlers)
        handler(chats_);
}

void QVChatStorageServiceImplementation::notifyChatsUpdatesSubscribers() {
    auto handlers = chatsUpdatesHandlers_;
    for (const auto& [token, handler] : removableChatsUpdatesHandlers_)
        handlers.push_back(handler);
    for (const auto& handler : handlers)
        handler(chats_);
}

void QVChatStorageServiceImplementation::fetchCacheAndNotifyChatsUpdatesSubscribers() {
    if (hasText(searchString_)) return notifyChatsUpdatesSubscribers();
    writeUnwritten();
    const auto generation = generation_;
    QVRequired(*this, cacheService, "cacheService")
        .fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
            kChatsCacheListIdentifier,
            [weak = weak_from_this(), generation,
             changes = listChanges_](std::optional<QVCacheService::Objects> objects) {
                auto self = weak.lock();
                if (!self || self->generation_ != generation) return;
                if (self->listChanges_ != changes)
                    return self->fetchCacheAndNotifyChatsUpdatesSubscribers();
                self->setChats(QVContentObjects::objectsOfClass<QVChat>(
                    objects.value_or(QVCacheService::Objects())));
                self->notifyChatsUpdatesSubscribers();
            });
}

void QVChatStorageServiceImplementation::listenForPresenceIfNeeded() {
    if (presenceSubscriber_) return;
    presenceSubscriber_ =
        QVRequired(*this, presenceListenerService, "presenceListenerService")
            .subscribeForUserWithIDWithHandler(
                std::nullopt, [weak = weak_from_this()](const std::shared_ptr<QVPresenceEvent>& e) {
                    if (auto self = weak.lock()) self->didReceivePresenceEvent(e);
                });
}

void QVChatStorageServiceImplementation::listenForEventsIfNeeded() {
    if (eventsSubscriber_) return;
    eventsSubscriber_ = QVRequired(*this, chatListenerService, "chatListenerService")
                            .subscribeForEventsWithHandler(
                                [weak = weak_from_this()](const std::shared_ptr<QVChatEvent>& e) {
                                    if (auto self = weak.lock()) self->didReceiveEvent(e);
                                });
}

std::shared_ptr<QVChat>
QVChatStorageServiceImplementation::cachedChat(const std::optional<std::string>& chatID) const {
    if (!chatID || !cacheService) return nullptr;
    return std::dynamic_pointer_cast<QVChat>(
        cacheService->cachedObjectWithClassUniqueID(BaseObject::classNameOf<QVChat>(), chatID));
}

void QVChatStorageServiceImplementation::insertIntoCachedList(const std::shared_ptr<QVChat>& chat) {
    insertIntoCachedListThen(chat, nullptr);
}

void QVChatStorageServiceImplementation::insertIntoCachedListThen(
    const std::shared_ptr<QVChat>& chat, std::function<void()> then) {
    writeUnwritten();
    auto& cache = QVRequired(*this, cacheService, "cacheService");
    cache.fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        kChatsCacheListIdentifier, [weak = weak_from_this(), chat, then, changes = listChanges_](
                                       std::optional<QVCacheService::Objects> objects) {
            auto self = weak.lock();
            if (!self) return;
            if (self->listChanges_ != changes) return self->insertIntoCachedListThen(chat, then);
            auto listed = objects.value_or(QVCacheService::Objects());
            std::erase_if(listed, [&](const auto& object) {
                return sameChat(std::dynamic_pointer_cast<QVChat>(object), chat);
            });
            listed.insert(listed.begin() + (listed.empty() ? 0 : 1), chat);
            QVCacheService::ObjectsCompletion written;
            if (then) written = [then](const QVCacheService::Objects&) { then(); };
            ++self->listChanges_;
            self->cacheService->cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
                kChatsCacheListIdentifier, std::move(listed), std::move(written));
        });
}

bool QVChatStorageServiceImplementation::isOwnMessage(const QVChatMessage& message) const {
    const auto me = currentUserID();
    return me && message.sender && message.sender->uniqueID == me;
}

// Whoever writes in a chat has read it up to there, as the server records on sending; the copy
// the list holds may not be the one the open chat cleared.
void QVChatStorageServiceImplementation::markChatRead(QVChat& chat) {
    if (chat.unreadMessagesCount <= 0) return;
    if (notificationsCounter)
        notificationsCounter->decreaseCountOfUnreadMessagesBy(chat.unreadMessagesCount);
    chat.unreadMessagesCount = 0;
}

std::optional<std::string> QVChatStorageServiceImplementation::currentUserID() const {
    auto session = sessionStorage ? sessionStorage->session() : nullptr;
    if (!session || !session->user) return std::nullopt;
    return session->user->uniqueID;
}

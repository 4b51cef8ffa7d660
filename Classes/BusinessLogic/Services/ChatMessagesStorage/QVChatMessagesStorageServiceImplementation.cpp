/*
 * Runs one conversation between the history server, the object cache, the live listeners and the
 * delegates. Opening it shows the cached list and asks for the newest page, which is merged into
 * that list on a background queue, or shown directly when no cached list is on show. Live messages
 * wait in a queue that is taken as one batch, and work that depends on their order takes that
 * queue first. An identity index recognises repeated entries, and a second map holds the member's
 * own messages until their echo arrives. Answers that come after a reset are told apart by a
 * generation number and dropped.
 */
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceImplementation.h"

#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVPresenceEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Paging/QVChatHistoryPaging.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/Chat/QVChatService.h"
#include "Classes/BusinessLogic/Services/ChatEventsSender/QVChatEventsSenderService.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesSender/QVChatMessagesSenderService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceDelegate.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceState.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorage.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterService.h"
#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Used only when the state came without a backward paging and one is made on the spot.
constexpr uint64_t kHistoryPageLimit = 50;
constexpr const char* kChatInputPrefix = "input-";

// Read in two ways: on a paging to be requested it means the newest page, on the paging that
// follows a page it means nothing older is left.
bool isFirstPage(const QVChatHistoryPaging& paging) {
    return !paging.pageID || paging.pageID->empty();
}

// An empty id counts as no id, so two messages without a usable sender compare as having the same
// one.
std::optional<std::string> senderIDOf(const QVChatMessage& message) {
    if (!message.sender || !message.sender->uniqueID || message.sender->uniqueID->empty())
        return std::nullopt;
    return message.sender->uniqueID;
}

// Entries without an identity cannot be recognised again, so the duplicate checks below let them
// through.
std::optional<std::string> identityOf(const std::shared_ptr<QVBaseObject>& object) {
    return QVChatHistoryMerge::entryOf(object).identity;
}

// An entry named like the stored input would overwrite it in the cache.
bool isAcceptable(const std::shared_ptr<QVBaseObject>& object) {
    if (!object) return false;
    const auto id = object->cacheUniqueID();
    // Looks at the start of the id only: "input-42" is refused, "my-input-42" passes. An object
    // without an id is accepted.
    return !id || id->rfind(kChatInputPrefix, 0) != 0;
}

QVChatMessagesStorageServiceImplementation::Objects
acceptableOf(QVChatMessagesStorageServiceImplementation::Objects objects) {
    // Null entries go too, since isAcceptable refuses them; the code that handles a fetched page
    // relies on that.
    std::erase_if(objects, [](const auto& object) { return !isAcceptable(object); });
    return objects;
}

} // namespace

void QVChatMessagesStorageServiceImplementation::configureWithChat(
    const std::shared_ptr<QVChat>& chat) {
    // The generation is not raised here, so answers already under way are still taken after the
    // chat object has been replaced.
    QVRequired(*this, state, "state").chat = chat;
}

void QVChatMessagesStorageServiceImplementation::listenForChatEvents() {
    const auto id = chatID();
    if (!id) return;
    // Without this a repeated call would leave the old subscriptions running and bring each
    // message and event in twice.
    stopListeningForChatEvents();
    auto& listener = QVRequired(*this, chatListenerService, "chatListenerService");
    // The handlers hold the service weakly, so a subscription does not keep it alive.
    eventsSubscriber_ = listener.subscribeForEventsInChatWithIDHandler(
        *id, [weak = weak_from_this()](const std::shared_ptr<QVChatEvent>& event) {
            if (auto self = weak.lock()) self->didReceiveEvent(event);
        });
    messagesSubscriber_ = listener.subscribeForMessagesInChatWithIDHandler(
        *id, [weak = weak_from_this()](const std::shared_ptr<QVChatMessage>& message) {
            if (auto self = weak.lock()) self->didReceiveMessage(message);
        });
}

void QVChatMessagesStorageServiceImplementation::stopListeningForChatEvents() {
    if (!chatListenerService) return;
    // The pointers stay set after this; listening again overwrites them and reset() drops them.
    if (eventsSubscriber_) chatListenerService->unsubscribe(eventsSubscriber_);
    if (messagesSubscriber_) chatListenerService->unsubscribe(messagesSubscriber_);
}

void QVChatMessagesStorageServiceImplementation::listenForPresenceChatMembers() {
    auto chat = QVRequired(*this, state, "state").chat;
    if (!chat) return;
    stopListeningForPresence();
    presenceSubscribers_.clear();
    // The set holds what these subscriptions have reported, so it starts empty together with them.
    onlineMembers_.clear();
    auto& listener = QVRequired(*this, presenceListenerService, "presenceListenerService");
    for (const auto& member :
         chat->members.value_or(std::vector<std::shared_ptr<QVChatMember>>())) {
        // Presence is subscribed to by user id, so a member without one is passed over.
        if (!member || !member->uniqueID) continue;
        presenceSubscribers_.push_back(listener.subscribeForUserWithIDWithHandler(
            member->uniqueID, [weak = weak_from_this()](const std::shared_ptr<QVPresenceEvent>& e) {
                if (auto self = weak.lock()) self->didReceivePresenceEvent(e);
            }));
    }
}

void QVChatMessagesStorageServiceImplementation::stopListeningForPresence() {
    if (!presenceListenerService) return;
    for (const auto& subscriber : presenceSubscribers_)
        presenceListenerService->unsubscribe(subscriber);
}

void QVChatMessagesStorageServiceImplementation::fetchPreviousMessagesInitially(bool initially) {
    // Live messages still waiting belong to the shown list before it is replaced by the cached
    // copy or extended by a page.
    takeReceivedMessages();
    auto& conversation = QVRequired(*this, state, "state");
    const auto id = chatID();
    if (!id) {
        const QVError error{QVChatServiceErrorDomain,
                            kQVChatServiceNoChatError,
                            {{kQVLocalizedDescriptionKey, QVLocalizedString("No chat is open")}}};
        notifyDelegates([&](Delegate& d) { d.didFailToFetchPreviousMessagesWithError(error); });
        return;
    }
    // Once the start of the history is reached, a further request is answered here with 0. An
    // initial fetch still goes out, because it asks for the newest page.
    if (!initially && reachedHistoryStart_) {
        notifyDelegates([](Delegate& d) { d.didFetchPreviousMessagesWithCount(0); });
        return;
    }
    if (!conversation.backwardPaging) {
        conversation.backwardPaging = std::make_shared<QVChatHistoryPaging>();
        conversation.backwardPaging->limit = kHistoryPageLimit;
    }
    auto paging = conversation.backwardPaging;
    // Taken before the cursor is cleared below. Reopening a conversation that was scrolled back
    // therefore asks for the newest page with firstPage false, and didFetchPage then leaves the
    // stored list as it is.
    const bool firstPage = isFirstPage(*paging);
    // The read comes before the request. Should the page be shown first all the same, the count of
    // fresh pages makes the cached list give way.
    if (firstPage || initially) readCachedConversation(*id);
    if (!firstPage && initially) paging->pageID = "";
    QVRequired(*this, chatService, "chatService")
        .fetchMessagesFromChatWithUniqueIDPagingCompletion(
            *id, *paging,
            [weak = weak_from_this(), generation = generation_, chatID = *id, firstPage, initially,
             paging](Objects page, std::optional<QVChatHistoryPaging> next, bool,
                     std::optional<QVError> error) {
                auto self = weak.lock();
                // reset() raises the generation, so an answer asked for before it cannot fill the
                // emptied storage.
                if (!self || self->generation_ != generation) return;
                // The cursor is not moved on an error, so the next call asks for the same page
                // again.
                if (error) {
                    self->notifyDelegates(
                        [&](Delegate& d) { d.didFailToFetchPreviousMessagesWithError(*error); });
                    return;
                }
                self->didFetchPage(chatID, firstPage, initially, paging,
                                   acceptableOf(std::move(page)), std::move(next));
            });
}

void QVChatMessagesStorageServiceImplementation::didFetchPage(
    const std::string& chatID, bool firstPage, bool initially,
    const std::shared_ptr<QVChatHistoryPaging>& paging, Objects page,
    std::optional<QVChatHistoryPaging> next) {
    takeReceivedMessages();
    auto& conversation = *state;
    // The stored list is replaced by the newest page, so the member's unconfirmed messages are
    // added to it; otherwise a failed message would be gone from the cache.
    if (firstPage) {
        QVRequired(*this, cacheService, "cacheService")
            .cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
                cachedListIdentifier(chatID), withUnconfirmed(page), nullptr);
    }
    auto nextPaging = std::make_shared<QVChatHistoryPaging>(next.value_or(QVChatHistoryPaging()));
    // The limit comes from the paging that was asked with, whatever the answer carries.
    nextPaging->limit = paging->limit;
    // An initial answer sets the cursor only while it still stands at the newest page. If two
    // opening fetches overlap and scrolling has already moved the cursor to a third page, the
    // later answer does not pull it back to the second.
    if (!initially || !conversation.backwardPaging || isFirstPage(*conversation.backwardPaging)) {
        reachedHistoryStart_ = isFirstPage(*nextPaging);
        conversation.backwardPaging = std::move(nextPaging);
    }
    const auto count = static_cast<int64_t>(page.size());
    // Only opening the conversation puts the newest page on screen; an older page says nothing new
    // about what was read.
    if (initially) reportViewed(page);
    if (count > 0) {
        // While the cached copy is on show, an older page is merged as well, not just the newest
        // one.
        if (conversation.showingCachedMessages) {
            mergePage(page);
        } else if (initially) {
            // Tells a cached read still under way that its list is out of date.
            ++freshPagesShown_;
            setMessages(withUnconfirmed(page));
            clearUnreadCount();
            notifyDelegates([&](Delegate& d) { d.displayObjects(conversation.messages); });
        } else {
            // A cursor taken from a newer page than the one merged into the shown conversation
            // brings entries it already holds.
            Objects older;
            for (const auto& entry : page) {
                // Entries without an identity are kept, as there is nothing to compare them by.
                const auto identity = identityOf(entry);
                if (!identity || !held_.count(*identity)) older.push_back(entry);
            }
            auto messages = older;
            messages.insert(messages.end(), conversation.messages.begin(),
                            conversation.messages.end());
            setMessages(std::move(messages));
            if (!older.empty()) notifyDelegates([&](Delegate& d) { d.prependObjects(older); });
        }
    }
    // The count is the size of the page, not of what was added: 50 entries of which 3 were already
    // held still report 50. When a merge was started, this call comes before the merged list is
    // shown.
    notifyDelegates([&](Delegate& d) { d.didFetchPreviousMessagesWithCount(count); });
}

void QVChatMessagesStorageServiceImplementation::readCachedConversation(const std::string& chatID) {
    QVRequired(*this, cacheService, "cacheService")
        .fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
            cachedListIdentifier(chatID),
            [weak = weak_from_this(), generation = generation_,
             shownBefore = freshPagesShown_](std::optional<Objects> objects) {
                auto self = weak.lock();
                if (!self || self->generation_ != generation) return;
                self->takeReceivedMessages();
                // A fresh page shown since the read began wins over the cached list. The delegates
                // still hear that the read has ended.
                if (self->freshPagesShown_ == shownBefore) {
                    self->didReadCachedConversation(acceptableOf(objects.value_or(Objects())));
                }
                self->notifyDelegates([](Delegate& d) { d.didFetchCachedMessages(); });
            });
}

void QVChatMessagesStorageServiceImplementation::didReadCachedConversation(Objects objects) {
    std::erase(objects, nullptr);
    // Comes first so that the member's own unsent messages from the stored list are known when an
    // echo or a new page arrives.
    rememberUnconfirmed(objects);
    setMessages(std::move(objects));
    // With nothing cached the flag below stays false, and the newest page is shown directly
    // instead of merged.
    if (state->messages.empty()) return;
    notifyDelegates([&](Delegate& d) { d.displayObjects(state->messages); });
    // From here until a merge is applied, fetched pages go through mergePage.
    state->showingCachedMessages = true;
}

void QVChatMessagesStorageServiceImplementation::mergePage(Objects page) {
    auto cached = state->messages;
    // Identities and dates are read here on the main queue, because the objects may change there
    // while the merge runs. The background block compares these copies and only passes the object
    // lists along.
    auto cachedEntries = QVChatHistoryMerge::entriesOf(cached);
    auto pageEntries = QVChatHistoryMerge::entriesOf(page);
    // The block is mutable so that the lists can be moved on to the main queue block instead of
    // copied.
    platform::DispatchQueue::global(platform::QueuePriority::Background)
        ->async([weak = weak_from_this(), generation = generation_, cached = std::move(cached),
                 page = std::move(page), cachedEntries = std::move(cachedEntries),
                 pageEntries = std::move(pageEntries)]() mutable {
            auto result = QVChatHistoryMerge::mergePageIntoCached(cachedEntries, pageEntries);
            platform::DispatchQueue::main()->async([weak, generation, cached = std::move(cached),
                                                    page = std::move(page),
                                                    result = std::move(result)] {
                auto self = weak.lock();
                // Checked on the main queue, where reset() changes the generation, so the check
                // and the change cannot overlap.
                if (!self || self->generation_ != generation) return;
                self->applyMerge(cached, page, result);
            });
        });
}

void QVChatMessagesStorageServiceImplementation::applyMerge(
    const Objects& cached, const Objects& page, const QVChatHistoryMerge::Result& result) {
    takeReceivedMessages();
    for (const auto& [c, f] : result.matched) {
        auto kept = std::dynamic_pointer_cast<QVChatMessage>(cached[c]);
        auto fetched = std::dynamic_pointer_cast<QVChatMessage>(page[f]);
        // For an entry both lists hold, the cached object stays in the conversation and takes over
        // only the sender from the server's copy.
        if (kept && fetched) kept->sender = fetched->sender;
    }
    Objects merged;
    merged.reserve(result.order.size());
    // Collects what the merged list already holds, so that a live message which the page also
    // brought is not added twice.
    std::unordered_set<std::string> identities;
    for (const auto& position : result.order) {
        const auto& object = position.fromPage ? page[position.index] : cached[position.index];
        if (const auto identity = identityOf(object)) identities.insert(*identity);
        merged.push_back(object);
    }
    // What arrived live while the merge ran stays, after it.
    bool changed = result.changed;
    // Compared by address, since an entry without an identity can be recognised in no other way.
    const std::unordered_set<const QVBaseObject*> before = [&] {
        std::unordered_set<const QVBaseObject*> pointers;
        for (const auto& object : cached)
            pointers.insert(object.get());
        return pointers;
    }();
    // Example: the merge began with a, b and the page b, c, and meanwhile c and d arrived live.
    // The merged order is a, b, c; c is skipped by its identity and d is added, giving a, b, c, d.
    for (const auto& object : state->messages) {
        if (before.count(object.get())) continue;
        const auto identity = identityOf(object);
        if (identity && identities.count(*identity)) continue;
        merged.push_back(object);
    }
    // The shown list may have been replaced while the merge ran, so a different length also calls
    // for showing it again.
    if (merged.size() != state->messages.size()) changed = true;
    // A cached read that started earlier must not overwrite the merged list when it ends.
    ++freshPagesShown_;
    setMessages(std::move(merged));
    clearUnreadCount();
    state->showingCachedMessages = false;
    // A merge that added nothing leaves the screen as it is.
    if (changed) notifyDelegates([&](Delegate& d) { d.displayObjects(state->messages); });
}

void QVChatMessagesStorageServiceImplementation::setMessages(Objects messages) {
    state->messages = std::move(messages);
    // Messages leave the index and are entered again from the new list. Events stay, because a
    // live event is indexed without joining the list and would otherwise be taken a second time
    // when it is repeated.
    for (auto found = held_.begin(); found != held_.end();) {
        found = std::dynamic_pointer_cast<QVChatEvent>(found->second) ? std::next(found)
                                                                      : held_.erase(found);
    }
    for (const auto& object : state->messages) {
        if (const auto identity = identityOf(object)) held_[*identity] = object;
    }
}

void QVChatMessagesStorageServiceImplementation::clearUnreadCount() {
    auto chat = state->chat;
    if (!chat) return;
    // The shared counter is lowered by the chat's count before that count is set to 0. With a
    // counter of 7 and 3 unread here it falls to 4, and a second call changes nothing.
    if (notificationsCounter && chat->unreadMessagesCount > 0)
        notificationsCounter->decreaseCountOfUnreadMessagesBy(chat->unreadMessagesCount);
    chat->unreadMessagesCount = 0;
    cache(chat);
}

// The newest page on screen is read: the server hears of its newest unread message from another
// member, which marks everything before it read too and tells the sender.
void QVChatMessagesStorageServiceImplementation::reportViewed(const Objects& page) {
    const auto me = currentUserID();
    const auto id = chatID();
    if (!me || !id) return;
    // Walks from the newest entry back, passing over events, messages without a server id and the
    // member's own messages.
    for (auto entry = page.rbegin(); entry != page.rend(); ++entry) {
        auto message = std::dynamic_pointer_cast<QVChatMessage>(*entry);
        if (!message || !message->uniqueID || message->uniqueID->empty()) continue;
        if (senderIDOf(*message) == me) continue;
        // The first message of another member decides. If it is already read, so is what came
        // before it, and nothing is sent.
        if (!message->isNew) return;
        QVRequired(*this, chatEventsSenderService, "chatEventsSenderService")
            .sendViewedEventForMessageWithIDInChatWithIDCompletion(*message->uniqueID, *id,
                                                                   nullptr);
        return;
    }
}

QVChatMessagesStorageServiceImplementation::Objects
QVChatMessagesStorageServiceImplementation::withUnconfirmed(const Objects& page) const {
    Objects objects = page;
    std::unordered_set<std::string> identities;
    for (const auto& object : page) {
        if (const auto identity = identityOf(object)) identities.insert(*identity);
    }
    std::vector<std::shared_ptr<QVChatMessage>> kept;
    // The map can hold messages of another chat, because a resend goes by the message's own chat
    // id, so the chat is compared too.
    for (const auto& [identity, message] : unconfirmed_) {
        if (!identities.count(identity) && message->chatID == chatID()) kept.push_back(message);
    }
    // The map is ordered by identity at best, not by time. With page p1, p2 and unconfirmed
    // messages from 10:05 and 10:01 the list ends p1, p2, 10:01, 10:05.
    std::sort(kept.begin(), kept.end(),
              [](const auto& a, const auto& b) { return a->date < b->date; });
    objects.insert(objects.end(), kept.begin(), kept.end());
    return objects;
}

void QVChatMessagesStorageServiceImplementation::rememberUnconfirmed(const Objects& objects) {
    const auto me = currentUserID();
    for (const auto& object : objects) {
        auto message = std::dynamic_pointer_cast<QVChatMessage>(object);
        // Both failed messages and those still marked as sending count as unconfirmed.
        if (!message || message->messageStatus == QVChatMessageStatusSent) continue;
        // Without a signed-in member nothing is remembered, since no message can be told to be the
        // member's own.
        if (!me || senderIDOf(*message) != me) continue;
        if (const auto identity = identityOf(message)) unconfirmed_[*identity] = message;
    }
}

std::shared_ptr<QVBaseObject>
QVChatMessagesStorageServiceImplementation::heldEntry(const std::string& identity) const {
    // Asked first because a message just sent is entered here and not in held_, which follows the
    // shown list.
    if (auto found = unconfirmed_.find(identity); found != unconfirmed_.end()) return found->second;
    if (auto found = held_.find(identity); found != held_.end()) return found->second;
    return nullptr;
}

void QVChatMessagesStorageServiceImplementation::didReceiveMessage(
    const std::shared_ptr<QVChatMessage>& message) {
    if (!isAcceptable(message) || !state) return;
    received_.push_back(message);
    // The first message of a batch schedules the taking and later ones join it. If something else
    // takes the queue earlier, the scheduled block finds it empty and does nothing.
    if (received_.size() > 1) return;
    // The delivery hands over its messages one by one on this queue; they are taken once it ends.
    platform::DispatchQueue::main()->async([weak = weak_from_this(), generation = generation_] {
        auto self = weak.lock();
        if (self && self->generation_ == generation) self->takeReceivedMessages();
    });
}

// Whatever comes after live messages in call order waits for them to be taken.
void QVChatMessagesStorageServiceImplementation::takeReceivedMessages() {
    if (received_.empty()) return;
    // The queue is emptied before the messages are handled, so a delegate that calls back into
    // this service does not have them taken twice.
    const auto messages = std::exchange(received_, {});
    std::vector<std::string> unheld;
    for (const auto& message : messages) {
        const auto identity = identityOf(message);
        // An identity exists only when cacheUniqueID() gives a non-empty value, so it can be
        // dereferenced here.
        if (identity && !heldEntry(*identity)) unheld.push_back(*message->cacheUniqueID());
    }
    std::unordered_map<std::string, std::shared_ptr<QVBaseObject>> cached;
    if (!unheld.empty() && cacheService) {
        // One lookup serves the whole batch. It finds messages stored earlier that are not in
        // memory, such as those outside the shown pages.
        auto found = cacheService->cachedObjectsWithClassUniqueIDs(
            BaseObject::classNameOf<QVChatMessage>(), unheld);
        // Results belong to the ids by position; a shorter answer leaves the remaining ids without
        // a match.
        for (size_t index = 0; index < unheld.size() && index < found.size(); ++index)
            if (found[index]) cached.emplace(unheld[index], std::move(found[index]));
    }
    std::vector<Taken> taken;
    taken.reserve(messages.size());
    Objects appended;
    // The first pass updates the list and the index for the whole batch, so a message that comes
    // twice in it is recognised the second time. Delegates are told in a second pass and find the
    // state complete.
    for (const auto& message : messages) {
        const auto key = message->cacheUniqueID();
        auto hit = key ? cached.find(*key) : cached.end();
        taken.push_back(takeReceivedMessage(message, hit != cached.end() ? hit->second : nullptr));
        if (taken.back() == Taken::Appended) appended.push_back(message);
    }
    // In one append, before anyone hears of them.
    addToCachedConversation(std::move(appended));
    for (size_t index = 0; index < messages.size(); ++index) {
        const auto& message = messages[index];
        if (taken[index] == Taken::Confirmed) {
            // The server's copy of the member's own message replaces the local one in the cache.
            cache(message);
            notifyDelegates([&](Delegate& d) { d.updateObjects({message}); });
        } else if (taken[index] == Taken::Appended) {
            notifyDelegates([&](Delegate& d) { d.appendObjects({message}); });
        }
    }
    // Comes after the batch, so ten new messages lead to one viewed report for the last of them
    // and not to ten.
    reportNewestViewed();
}

QVChatMessagesStorageServiceImplementation::Taken
QVChatMessagesStorageServiceImplementation::takeReceivedMessage(
    const std::shared_ptr<QVChatMessage>& message, std::shared_ptr<QVBaseObject> cached) {
    // Sorts a message into one of three outcomes. The member's own message that is already known
    // is confirmed, another known entry is dropped, and an unknown one joins the conversation,
    // including the member's own when it was sent from another device.
    const auto identity = identityOf(message);
    const auto sender = senderIDOf(*message);
    const auto me = currentUserID();
    const bool mine = me && sender == me;
    // What arrives through the channel has passed the server, whatever status the object was
    // created with.
    message->messageStatus = QVChatMessageStatusSent;
    std::shared_ptr<QVBaseObject> known = identity ? heldEntry(*identity) : nullptr;
    // Memory goes before the cache, because it has the object now in use.
    if (!known && identity) known = std::move(cached);
    if (auto knownMessage = std::dynamic_pointer_cast<QVChatMessage>(known)) {
        // Held for another sender: taking it would replace that member's message.
        if (senderIDOf(*knownMessage) != sender) return Taken::Dropped;
        // Another member's message that is already known is a repeated delivery.
        if (!mine) return Taken::Dropped;
        // Once confirmed it must leave the map, or withUnconfirmed would go on offering the local
        // copy for lists that lack it.
        unconfirmed_.erase(*identity);
        return Taken::Confirmed;
    }
    if (known) return Taken::Dropped;
    state->messages.push_back(message);
    if (identity) held_[*identity] = message;
    const auto id = chatID();
    // Each newer message overwrites the last, so only the newest waits to be reported. The chat id
    // is kept with it because the chat may be replaced before the report goes out.
    if (!mine && message->uniqueID && id) unreportedViewed_ = {*message->uniqueID, *id};
    return Taken::Appended;
}

void QVChatMessagesStorageServiceImplementation::reportNewestViewed() {
    // One report runs at a time. If m2 and m3 arrive while m1 is being reported, m3 has replaced
    // m2 by the time the answer comes, and only m3 follows.
    if (reportingViewed_ || !unreportedViewed_) return;
    const auto [messageID, chatID] = *std::exchange(unreportedViewed_, std::nullopt);
    reportingViewed_ = true;
    QVRequired(*this, chatEventsSenderService, "chatEventsSenderService")
        .sendViewedEventForMessageWithIDInChatWithIDCompletion(
            messageID, chatID,
            [weak = weak_from_this(), generation = generation_](std::optional<QVError>) {
                auto self = weak.lock();
                if (!self || self->generation_ != generation) return;
                // Runs after a failure too, so one lost report does not hold up the next.
                self->reportingViewed_ = false;
                self->reportNewestViewed();
            });
}

void QVChatMessagesStorageServiceImplementation::didReceiveEvent(
    const std::shared_ptr<QVChatEvent>& event) {
    if (!event || !state) return;
    // An event may refer to a message that arrived just before it, so that message has to be in
    // the list first.
    takeReceivedMessages();
    const auto identity = identityOf(event);
    if (event->title) {
        // A repeated event with a title ends here, before it can change the chat or be shown
        // again. Events without a title are neither indexed nor stored.
        if (identity && held_.count(*identity)) return;
        if (identity) held_[*identity] = event;
        addToCachedConversation({event});
    }
    auto chat = state->chat;
    // This is a copy of the list, so joins and removals are written back to the chat below. The
    // members themselves are shared, which is why setting isTyping needs no write-back.
    auto members = chat ? chat->members.value_or(std::vector<std::shared_ptr<QVChatMember>>())
                        : std::vector<std::shared_ptr<QVChatMember>>();
    switch (event->eventType) {
    case QVChatEventTypeTyping: {
        // The member's own typing comes back too; it is nobody else's.
        if (event->fromUserID != currentUserID()) {
            auto typing = std::find_if(members.begin(), members.end(), [&](const auto& m) {
                return m && m->uniqueID == event->fromUserID;
            });
            if (typing != members.end()) (*typing)->isTyping = true;
        }
        notifyDelegates([](Delegate& d) { d.typingStatusUpdated(); });
        break;
    }
    case QVChatEventTypeRead: {
        auto read = std::find_if(state->messages.begin(), state->messages.end(), [&](auto& e) {
            auto message = std::dynamic_pointer_cast<QVChatMessage>(e);
            // The id must be present: a message still without a server id would otherwise match an
            // event that names no message.
            return message && message->uniqueID && message->uniqueID == event->messageID;
        });
        if (read != state->messages.end()) {
            // The cast holds because the search accepts chat messages only.
            std::static_pointer_cast<QVChatMessage>(*read)->isNew = false;
            cache(*read);
        }
        // Stored even when the message read is not in the shown list.
        if (chat) cache(chat);
        break;
    }
    case QVChatEventTypeTitleChanged:
        if (chat) chat->displayName = event->chatTitle;
        notifyDelegates([](Delegate& d) { d.titleUpdated(); });
        break;
    case QVChatEventTypeUserJoined:
        for (const auto& member :
             event->joinedMembers.value_or(std::vector<std::shared_ptr<QVChatMember>>())) {
            // Compares with members added by this same event too, so an id listed twice joins
            // once.
            if (member && std::none_of(members.begin(), members.end(), [&](const auto& m) {
                    return m && m->uniqueID == member->uniqueID;
                }))
                members.push_back(member);
        }
        if (chat) chat->members = std::move(members);
        notifyDelegates([](Delegate& d) { d.statusUpdated(); });
        break;
    case QVChatEventTypeUserRemoved:
        for (const auto& profileID : event->profileIDs.value_or(std::vector<std::string>())) {
            auto removed = std::find_if(members.begin(), members.end(), [&](const auto& m) {
                return m && m->uniqueID == profileID;
            });
            // An id that is not in the list, as after a repeated removal, changes nothing.
            if (removed != members.end()) members.erase(removed);
        }
        if (chat) chat->members = std::move(members);
        notifyDelegates([](Delegate& d) { d.statusUpdated(); });
        break;
    default:
        break;
    }
    // Comes after the switch, so the delegates hear of a new title or member list before the entry
    // that announces it.
    if (event->title) notifyDelegates([&](Delegate& d) { d.appendObjects({event}); });
}

void QVChatMessagesStorageServiceImplementation::didReceivePresenceEvent(
    const std::shared_ptr<QVPresenceEvent>& event) {
    if (!event || !event->userID || !state) return;
    // The member's own devices come and go; that says nothing of the others.
    if (event->userID == currentUserID()) return;
    // Lets an answer in confirmOnlineState see that a newer presence event has overtaken it.
    ++presenceHeard_;
    if (event->eventType == QVPresenceEventTypeJoin) {
        onlineMembers_.insert(*event->userID);
    } else {
        onlineMembers_.erase(*event->userID);
    }
    // One other member online is enough. When A and B have joined and A leaves, B keeps the chat
    // online; when B leaves as well, the set is empty and the server is asked instead of assuming
    // offline.
    if (!onlineMembers_.empty()) {
        if (state->chat) state->chat->isOnline = true;
    } else if (event->eventType != QVPresenceEventTypeJoin) {
        confirmOnlineState();
    }
    notifyDelegates([](Delegate& d) { d.statusUpdated(); });
}

// A member who left another chat's channel (a group he was taken out of), or one device of
// several, may still be on this chat, as may members present since before the screen listened.
void QVChatMessagesStorageServiceImplementation::confirmOnlineState() {
    const auto id = chatID();
    if (!id) return;
    QVRequired(*this, chatService, "chatService")
        .fetchChatWithIDCompletion(*id, [weak = weak_from_this(), generation = generation_,
                                         heard = presenceHeard_](std::shared_ptr<QVChat> fetched,
                                                                 std::optional<QVError> error) {
            auto self = weak.lock();
            // A presence event heard since the request is newer than this answer, so the answer is
            // dropped.
            if (!self || self->generation_ != generation || self->presenceHeard_ != heard ||
                !self->state->chat)
                return;
            // A failed request counts as offline.
            const bool online = !error && fetched && fetched->isOnline;
            if (self->state->chat->isOnline == online) return;
            self->state->chat->isOnline = online;
            self->notifyDelegates([](Delegate& d) { d.statusUpdated(); });
        });
}

void QVChatMessagesStorageServiceImplementation::sendMessageWithTextAndObject(
    const std::optional<std::string>& text, const std::shared_ptr<QVFeedObject>& object) {
    // Messages that arrived earlier are stored first, so the cached list keeps the order of the
    // conversation.
    takeReceivedMessages();
    const auto id = chatID();
    if (!id) return;
    auto message = QVRequired(*this, chatMessagesSenderService, "chatMessagesSenderService")
                       .sendMessageWithTextAndObjectInChatWithIDCompletion(
                           text, object, *id,
                           [weak = weak_from_this(), generation = generation_](
                               std::shared_ptr<QVChatMessage> sent, std::optional<QVError> error) {
                               auto self = weak.lock();
                               if (self && self->generation_ == generation)
                                   self->didSendMessage(sent, std::move(error));
                           });
    if (!message) return;
    // Entered before control returns to the main queue, where the echo is handled, so the echo
    // finds the message and confirms it instead of adding a second one.
    if (const auto identity = identityOf(message)) unconfirmed_[*identity] = message;
    // Stored while the send is still under way, so the message is in the cached list whatever the
    // answer turns out to be.
    addToCachedConversation({message});
    notifyDelegates([&](Delegate& d) { d.didStartSendingMessage(message); });
}

void QVChatMessagesStorageServiceImplementation::reSendMessage(
    const std::shared_ptr<QVChatMessage>& message) {
    takeReceivedMessages();
    if (!message || !message->chatID) return;
    // The message may no longer be in the map, and without an entry here its echo would have to be
    // recognised through the shown list or the cache.
    if (const auto identity = identityOf(message)) unconfirmed_[*identity] = message;
    QVRequired(*this, chatMessagesSenderService, "chatMessagesSenderService")
        .resendMessageCompletion(
            message, [weak = weak_from_this(), generation = generation_](
                         std::shared_ptr<QVChatMessage> sent, std::optional<QVError> error) {
                auto self = weak.lock();
                if (self && self->generation_ == generation)
                    self->didSendMessage(sent, std::move(error));
            });
    // Moved to the end at once: the list's writes run in call order, so a message that arrives
    // while the resend is under way is stored after it, as it is shown.
    const auto list = cachedListIdentifier(*message->chatID);
    // This local name hides the member function cache() for the rest of the method.
    auto& cache = QVRequired(*this, cacheService, "cacheService");
    // Removal has to come before the addition, or the entry just added would be the one taken out.
    cache.removeObjectFromListWithIdentifierObjectCompletionBlock(list, message, nullptr);
    cache.addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(list, {message}, nullptr);
    notifyDelegates([&](Delegate& d) { d.didStartResendingMessage(message); });
}

void QVChatMessagesStorageServiceImplementation::didSendMessage(
    const std::shared_ptr<QVChatMessage>& message, std::optional<QVError> error) {
    // Success needs no step here: the echo from the chat's channel confirms the message and
    // removes it from the unconfirmed ones.
    if (!message || !error) return;
    notifyDelegates([&](Delegate& d) { d.didFailToSendMessageWithError(message, *error); });
    // Written again because the stored copy dates from before the error status was set.
    cache(message);
}

void QVChatMessagesStorageServiceImplementation::sendTypingEvent() {
    const auto id = chatID();
    if (!id) return;
    // No completion is passed, so the conversation does not learn whether the notice got through.
    QVRequired(*this, chatEventsSenderService, "chatEventsSenderService")
        .sendTypingEventToChatWithIDCompletion(*id, nullptr);
}

void QVChatMessagesStorageServiceImplementation::fetchTypingEventTimeInterval() {
    QVRequired(*this, messengerConfigurationStorage, "messengerConfigurationStorage")
        .fetchConfigurationWithCompletion(
            [weak = weak_from_this(), generation = generation_](
                std::shared_ptr<QVMessengerConfiguration> configuration, std::optional<QVError>) {
                auto self = weak.lock();
                if (!self || self->generation_ != generation) return;
                const double interval = configuration ? configuration->typingInterval : 0;
                self->notifyDelegates(
                    [&](Delegate& d) { d.didFetchTypingEventInterval(interval); });
            });
}

void QVChatMessagesStorageServiceImplementation::storeChatInputWithTextAndObject(
    const std::optional<std::string>& text, const std::shared_ptr<QVFeedObject>& object) {
    const auto id = chatID();
    if (!id) return;
    auto input = std::make_shared<QVChatMessage>();
    // The id is derived from the chat, so each chat has one stored input and a new one replaces
    // it. Clearing the input works the same way, by storing an empty one.
    input->localUUID = platform::stringWithFormat(kChatInputIdentifierFormat, *id);
    input->chatID = id;
    input->text = text;
    input->feedObject = object;
    // Stored as a single object and not added to the chat's list, so the input does not turn up
    // among the messages.
    cache(input);
}

void QVChatMessagesStorageServiceImplementation::fetchChatInput() {
    const auto id = chatID();
    std::shared_ptr<QVChatMessage> input;
    if (id) {
        // Read directly and not through a completion, so the delegates are told before this method
        // returns.
        input = std::dynamic_pointer_cast<QVChatMessage>(
            QVRequired(*this, cacheService, "cacheService")
                .cachedObjectWithClassUniqueID(
                    BaseObject::classNameOf<QVChatMessage>(),
                    platform::stringWithFormat(kChatInputIdentifierFormat, *id)));
    }
    // Without a chat or a stored input the delegates still get a call, with neither text nor
    // object.
    const auto text = input ? input->text : std::nullopt;
    const auto object = input ? input->feedObject : nullptr;
    notifyDelegates([&](Delegate& d) { d.didFetchChatInputTextAndObject(text, object); });
}

void QVChatMessagesStorageServiceImplementation::registerDelegate(
    const std::shared_ptr<QVChatMessagesStorageServiceDelegate>& delegate) {
    if (!delegate) return;
    // A notification runs over its own copy of the list, so a delegate added during one is called
    // from the next one on. Registering the same delegate twice gets it called twice.
    auto delegates = delegates_;
    delegates.push_back(delegate);
    delegates_ = std::move(delegates);
}

void QVChatMessagesStorageServiceImplementation::unregisterDelegate(
    const std::shared_ptr<QVChatMessagesStorageServiceDelegate>& delegate) {
    auto delegates = delegates_;
    std::erase_if(delegates, [&](const auto& held) {
        auto locked = held.lock();
        // Entries whose delegate is gone are cleared out on the way, whichever delegate was
        // passed.
        return !locked || locked == delegate;
    });
    delegates_ = std::move(delegates);
}

void QVChatMessagesStorageServiceImplementation::updateChatForUpdatingUnreadMessagesCount(
    bool lower) {
    const auto id = chatID();
    if (!id) return;
    QVRequired(*this, chatService, "chatService")
        .fetchChatWithIDCompletion(
            *id, [weak = weak_from_this(), generation = generation_,
                  lower](std::shared_ptr<QVChat> chat, std::optional<QVError> error) {
                auto self = weak.lock();
                if (!self || self->generation_ != generation || error || !chat) return;
                // Worked out before the chat is replaced, because it needs the old count. With 0
                // unread here and 3 on the server, the counter falls by 3.
                const bool lowerCounter = lower && self->state->chat &&
                                          self->state->chat->unreadMessagesCount == 0 &&
                                          chat->unreadMessagesCount > 0;
                self->state->chat = chat;
                // The subscriptions have reported someone online, which outweighs the flag in the
                // fetched chat.
                if (!self->onlineMembers_.empty()) chat->isOnline = true;
                self->cache(chat);
                if (lowerCounter && self->notificationsCounter)
                    self->notificationsCounter->decreaseCountOfUnreadMessagesBy(
                        chat->unreadMessagesCount);
            });
}

void QVChatMessagesStorageServiceImplementation::addMessageToCache(
    const std::shared_ptr<QVChatMessage>& message) {
    // Only the stored list changes; the shown conversation and its index are left alone.
    if (!isAcceptable(message) || !message->chatID) return;
    QVRequired(*this, cacheService, "cacheService")
        .addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(
            cachedListIdentifier(*message->chatID), {message}, nullptr);
}

void QVChatMessagesStorageServiceImplementation::reset() {
    // Raised before anything is cleared, so that callbacks of requests still under way find a
    // different number and stop.
    ++generation_;
    // Both stops need the subscriber pointers, so they come before those are dropped.
    stopListeningForChatEvents();
    stopListeningForPresence();
    eventsSubscriber_.reset();
    messagesSubscriber_.reset();
    presenceSubscribers_.clear();
    delegates_.clear();
    held_.clear();
    unconfirmed_.clear();
    onlineMembers_.clear();
    received_.clear();
    unreportedViewed_.reset();
    // The callback of a report under way returns early after a reset and does not clear this flag.
    // Left set, it would block further reports.
    reportingViewed_ = false;
    if (!state) return;
    state->chat.reset();
    state->messages.clear();
    state->showingCachedMessages = false;
    reachedHistoryStart_ = false;
    // Only the position is cleared; the paging object and its limit stay for the next use.
    if (state->backwardPaging) state->backwardPaging->pageID.reset();
    if (state->forwardPaging) state->forwardPaging->pageID.reset();
}

void QVChatMessagesStorageServiceImplementation::notifyDelegates(
    const std::function<void(Delegate&)>& call) const {
    // A delegate may register or unregister during its call, so the loop runs over a copy. One
    // that is removed meanwhile can still receive the call under way.
    const auto delegates = delegates_;
    for (const auto& held : delegates) {
        if (auto delegate = held.lock()) call(*delegate);
    }
}

std::optional<std::string> QVChatMessagesStorageServiceImplementation::chatID() const {
    // An empty id counts as no chat, so callers do not build a request or a list name from it.
    if (!state || !state->chat || !state->chat->uniqueID || state->chat->uniqueID->empty())
        return std::nullopt;
    return state->chat->uniqueID;
}

std::optional<std::string> QVChatMessagesStorageServiceImplementation::currentUserID() const {
    // Read from the session at each call, so a change of member takes effect at once.
    auto session = sessionStorage ? sessionStorage->session() : nullptr;
    if (!session || !session->user) return std::nullopt;
    return session->user->uniqueID;
}

std::string
QVChatMessagesStorageServiceImplementation::cachedListIdentifier(const std::string& chatID) const {
    return platform::stringWithFormat(kCachedChatMessagesListFormat, chatID);
}

void QVChatMessagesStorageServiceImplementation::cache(
    const std::shared_ptr<QVBaseObject>& object) {
    QVRequired(*this, cacheService, "cacheService").cacheObjectWithCompletionBlock(object, nullptr);
}

void QVChatMessagesStorageServiceImplementation::addToCachedConversation(Objects objects) {
    const auto id = chatID();
    // A batch in which no message was new arrives here empty and causes no write.
    if (!id || objects.empty()) return;
    QVRequired(*this, cacheService, "cacheService")
        .addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(cachedListIdentifier(*id),
                                                                     std::move(objects), nullptr);
}

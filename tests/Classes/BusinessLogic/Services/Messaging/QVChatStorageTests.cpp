#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Services/Alert/QVAlertService.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/ChatMessagesRecordingDelegate.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/MessagingTestFixture.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

class RecordingAlerts final : public QVAlertService {
public:
    void generateChatMessageVibrationSignal() override { signals.push_back("vibration"); }
    void generateChatMessageSoundSignal() override { signals.push_back("sound"); }
    std::vector<std::string> signals;
};

nlohmann::json chatJSON(const std::string& id, const std::string& micro,
                        const std::string& partner = "") {
    nlohmann::json chat = {{"chatId", id}, {"displayTimeMicro", micro}};
    if (!partner.empty()) chat["recepientProfileId"] = partner;
    return chat;
}

nlohmann::json messageJSON(const std::string& chatID, const std::string& sender,
                           const std::string& text) {
    return {{"id", "m-" + text},
            {"local_uuid", "L-" + text},
            {"chat_id", chatID},
            {"messageText", text},
            {"sender", {{"profileId", sender}}}};
}

std::vector<std::string> idsOf(const QVChatStorageService::Chats& chats) {
    std::vector<std::string> ids;
    for (const auto& chat : chats)
        ids.push_back(chat->uniqueID.value_or("?"));
    return ids;
}

class QVChatStorageTest : public MessagingTest {
protected:
    QVChatStorageTest() {
        pubsub->addChannelsToGroup("cg-messages-101", {"chat-c1", "chat-c2", "chat-c9"});
        storage->alertService = alerts;
        platform::Application::shared()->setApplicationIconBadgeNumber(0);
        counter->setup();
    }
    ~QVChatStorageTest() override {
        storage->stopListenEverything();
        storage->reset();
        chatListener->stopListen();
        counter->reset();
        applicationState()->activeChatID.reset();
    }

    std::shared_ptr<QVApplicationState> applicationState() {
        return services->applicationStateStorage()->applicationState();
    }
    void servePage(const std::vector<nlohmann::json>& page, const std::string& from = "") {
        const auto chats = nlohmann::json(page);
        server.route("GET", "/api/v1/messenger/list2/", [chats, from](const auto& request) {
            LoopbackServer::Answer answer;
            answer.body = envelope(
                true, {{"chats", request.param("from") == from ? chats : nlohmann::json::array()},
                       {"newMessages", 7}});
            return answer;
        });
    }
    QVChatStorageService::Chats loadFirstPage() {
        auto page = delivery<QVChatStorageService::Chats>();
        storage->fetchAllChatsCachedCompletion(false, record(page));
        EXPECT_TRUE(waitFor(page));
        return page->result();
    }

    std::shared_ptr<QVServicesAssembly> assembly =
        std::static_pointer_cast<QVServicesAssembly>(services);
    std::shared_ptr<QVChatStorageServiceImplementation> storage =
        std::dynamic_pointer_cast<QVChatStorageServiceImplementation>(
            assembly->chatStorageService());
    std::shared_ptr<QVChatListenerService> chatListener = assembly->chatListener();
    std::shared_ptr<QVNotificationsCounterServiceImplementation> counter =
        std::dynamic_pointer_cast<QVNotificationsCounterServiceImplementation>(
            assembly->notificationsCounter());
    std::shared_ptr<RecordingAlerts> alerts = std::make_shared<RecordingAlerts>();
};

// Another member's message moves its chat behind the concierge chat, and raises its count, the
// badge, the sound and the vibration once, and not while the chat is open; the member's own
// message marks its chat read; listening twice still handles each message once.
TEST_F(QVChatStorageTest, ALiveMessageMovesItsChatBehindTheConcierge) {
    servePage(
        {chatJSON("c1", "30"), chatJSON("cc", "20", "prof_qvconcierge"), chatJSON("c2", "10")});
    EXPECT_EQ(idsOf(loadFirstPage()), (std::vector<std::string>{"cc", "c1", "c2"}));
    EXPECT_EQ(storage->pagingID(), "10");
    ASSERT_TRUE(runMainLoopUntil([&] { return counter->unreadMessagesCount() == 7; }));

    chatListener->startListen();
    std::vector<std::string> handled;
    int updates = 0;
    storage->listenForRealTimeChatsUpdatesWithHandler([&](const auto&) { ++updates; });
    storage->listenForMessagesWithHandler([&](const auto&, bool) { ADD_FAILURE(); });
    storage->listenForMessagesWithHandler(
        [&](const auto& message, bool) { handled.push_back(*message->text); });
    ASSERT_TRUE(waitForLongPollOn("cg-messages-101"));

    pubsub->publish("chat-c2", messageJSON("c2", "202", "hello"));
    ASSERT_TRUE(runMainLoopUntil([&] { return handled.size() == 1; }));
    EXPECT_EQ(idsOf(storage->chats()), (std::vector<std::string>{"cc", "c2", "c1"}));
    EXPECT_EQ(storage->chatWithUniqueID("c2")->unreadMessagesCount, 1);
    EXPECT_EQ(storage->chatWithUniqueID("c2")->chatDescription, "hello");
    EXPECT_EQ(alerts->signals, (std::vector<std::string>{"sound", "vibration"}));
    ASSERT_TRUE(runMainLoopUntil([&] { return counter->unreadMessagesCount() == 8; }));
    ASSERT_TRUE(runMainLoopUntil(
        [&] { return platform::Application::shared()->applicationIconBadgeNumber() == 8; }));
    EXPECT_EQ(updates, 1);

    applicationState()->activeChatID = "c1";
    pubsub->publish("chat-c1", messageJSON("c1", "202", "seen"));
    pubsub->publish("chat-c2", messageJSON("c2", "101", "mine"));
    ASSERT_TRUE(runMainLoopUntil([&] { return handled.size() == 3; }));
    EXPECT_EQ(handled, (std::vector<std::string>{"hello", "seen", "mine"}));
    EXPECT_EQ(idsOf(storage->chats()), (std::vector<std::string>{"cc", "c2", "c1"}));
    EXPECT_EQ(storage->chatWithUniqueID("c1")->unreadMessagesCount, 0);
    EXPECT_EQ(storage->chatWithUniqueID("c2")->unreadMessagesCount, 0);
    EXPECT_EQ(storage->chatWithUniqueID("c2")->chatDescription, "mine");
    EXPECT_EQ(alerts->signals.size(), 2u) << "the open chat and my own message make no sound";
    settle();
    EXPECT_EQ(counter->unreadMessagesCount(), 7);
}

// A chat the member read on another of his devices is read here too: its count drops to 0 and the
// counter takes the server's count. Another member's reading, and the member's own in the chat open
// here, which this device counted already, change nothing.
TEST_F(QVChatStorageTest, AChatReadOnAnotherDeviceIsReadHere) {
    auto unread = [](nlohmann::json chat, int64_t count) {
        chat["newMessageCount"] = count;
        return chat;
    };
    servePage({unread(chatJSON("c1", "30"), 2), unread(chatJSON("c2", "20"), 3),
               unread(chatJSON("c9", "10"), 1)});
    loadFirstPage();
    ASSERT_TRUE(runMainLoopUntil([&] { return counter->unreadMessagesCount() == 7; }));
    server.route("GET", "/api/v1/data/unread-count/", 200,
                 ok({{"messages", 4}, {"notifications", 0}}));
    chatListener->startListen();
    int updates = 0;
    storage->listenForRealTimeChatsUpdatesWithHandler([&](const auto&) { ++updates; });
    ASSERT_TRUE(waitForLongPollOn("cg-messages-101"));
    applicationState()->activeChatID = "c9";

    auto read = [](const std::string& chatID, const std::string& reader) {
        return nlohmann::json{{"id", "evt-" + chatID + reader},
                              {"chat_id", chatID},
                              {"type", "READ"},
                              {"from", reader},
                              {"message_id", "m-last"}};
    };
    pubsub->publish("chat-c1", read("c1", "202"));
    pubsub->publish("chat-c9", read("c9", "101"));
    pubsub->publish("chat-c2", read("c2", "101"));
    ASSERT_TRUE(runMainLoopUntil([&] {
        return storage->chatWithUniqueID("c2")->unreadMessagesCount == 0;
    })) << storage->chatWithUniqueID("c2")->unreadMessagesCount
        << " unread in c2";
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(storage->chatWithUniqueID("c1")->unreadMessagesCount, 2);
    EXPECT_EQ(storage->chatWithUniqueID("c9")->unreadMessagesCount, 1);
    EXPECT_TRUE(runMainLoopUntil([&] { return counter->unreadMessagesCount() == 4; }))
        << counter->unreadMessagesCount() << " unread on the counter";
    settle();
    auto cached = std::dynamic_pointer_cast<QVChat>(
        services->cacheService()->cachedObjectWithClassUniqueID("QVChat", "c2"));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->unreadMessagesCount, 0);
}

// Messages of a chat the list does not hold fetch it once, then are handled in order.
TEST_F(QVChatStorageTest, AnUnknownChatIsFetchedOnceForABurst) {
    servePage({chatJSON("c1", "30")});
    loadFirstPage();
    auto gate = std::make_shared<LoopbackServer::Gate>();
    LoopbackServer::Answer detail;
    detail.gate = gate;
    detail.body = ok({{"chat", chatJSON("c9", "40")}});
    server.route("GET", "/api/v1/messenger/detail/c9/", detail);
    std::vector<std::string> handled;
    storage->listenForMessagesWithHandler(
        [&](const auto& message, bool) { handled.push_back(*message->text); });
    for (const auto* text : {"one", "two", "three"})
        storage->didReceiveMessage(
            BaseObject::objectWithProperties<QVChatMessage>(messageJSON("c9", "202", text)));
    gate->open();
    ASSERT_TRUE(runMainLoopUntil([&] { return handled.size() == 3; }));
    EXPECT_EQ(handled, (std::vector<std::string>{"one", "two", "three"}));
    size_t fetches = 0;
    for (const auto& request : server.requests())
        fetches += request.path == "/api/v1/messenger/detail/c9/";
    EXPECT_EQ(fetches, 1u);
    EXPECT_EQ(idsOf(storage->chats()), (std::vector<std::string>{"c9", "c1"}));
    EXPECT_EQ(storage->chatWithUniqueID("c9")->unreadMessagesCount, 3);
}

// The messages one delivery hands over are cached together once it ends: their chat and the
// list once for the burst. A read of the cached list issued meanwhile finds them written.
TEST_F(QVChatStorageTest, ABurstOfLiveMessagesIsCachedOnce) {
    servePage({chatJSON("c1", "30"), chatJSON("c2", "20")});
    loadFirstPage();
    auto cache = std::make_shared<GatedListReads>(storage->cacheService);
    cache->open();
    storage->cacheService = cache;
    for (const auto* text : {"one", "two", "three"})
        storage->didReceiveMessage(
            BaseObject::objectWithProperties<QVChatMessage>(messageJSON("c2", "202", text)));
    auto cached = delivery<QVChatStorageService::Chats>();
    storage->fetchCachedChatsWithCompletion(record(cached));
    ASSERT_TRUE(waitFor(cached));
    EXPECT_EQ(idsOf(cached->result()), (std::vector<std::string>{"c2", "c1"}));
    settle();
    EXPECT_EQ(cache->objectWrites, 1);
    EXPECT_EQ(cache->listWrites, 1);

    storage->didReceiveMessage(
        BaseObject::objectWithProperties<QVChatMessage>(messageJSON("c1", "202", "four")));
    settle();
    EXPECT_EQ(cache->objectWrites, 2) << "a later delivery is written on its own";
    EXPECT_EQ(cache->listWrites, 2);
    EXPECT_EQ(storage->chatWithUniqueID("c2")->unreadMessagesCount, 3);
}

// A message that comes before the list is loaded keeps the chats the cached list holds: the list
// in memory is empty then, and writing it would lose them until the next load.
TEST_F(QVChatStorageTest, ALiveMessageBeforeTheListLoadsKeepsTheCachedList) {
    QVCacheService::Objects cachedChats;
    for (const auto* id : {"c1", "c2"})
        cachedChats.push_back(BaseObject::objectWithProperties<QVChat>(chatJSON(id, "30")));
    bool written = false;
    storage->cacheService->cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
        QVChatStorageServiceImplementation::kChatsCacheListIdentifier, cachedChats,
        [&](const auto&) { written = true; });
    ASSERT_TRUE(runMainLoopUntil([&] { return written; }));
    LoopbackServer::Answer detail;
    detail.body = ok({{"chat", chatJSON("c2", "40")}});
    server.route("GET", "/api/v1/messenger/detail/c2/", detail);
    std::vector<std::string> handled;
    storage->listenForMessagesWithHandler(
        [&](const auto& message, bool) { handled.push_back(*message->text); });

    storage->didReceiveMessage(
        BaseObject::objectWithProperties<QVChatMessage>(messageJSON("c2", "202", "early")));
    ASSERT_TRUE(runMainLoopUntil([&] { return handled.size() == 1; }));
    settle();
    auto cached = delivery<QVChatStorageService::Chats>();
    storage->fetchCachedChatsWithCompletion(record(cached));
    ASSERT_TRUE(waitFor(cached));
    EXPECT_EQ(idsOf(cached->result()), (std::vector<std::string>{"c1", "c2"}));
}

// A read of the cached list asked for before the first page was written, and answered after it,
// holds the list an earlier session left: the list shown, and a chat the member made meanwhile,
// go by the page instead.
TEST_F(QVChatStorageTest, ACachedListReadBeforeTheFirstPageGivesWayToIt) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> listed;
        std::vector<std::string> cached;
    };
    server.route("POST", "/api/v1/messenger/chat/", 200, ok({{"chat", chatJSON("c9", "40")}}));
    bool made = false;
    const Case cases[] = {
        {"a renamed chat",
         [&] {
             storage->didReceiveEvent(BaseObject::objectWithProperties<QVChatEvent>(nlohmann::json{
                 {"chat_id", "c1"}, {"type", "TITLE_CHANGED"}, {"changed_title", "Desk"}}));
         },
         {"c1", "c2"},
         {"c1", "c2"}},
        {"a chat the member made",
         [&] {
             made = false;
             storage->createChatWithUserIDCompletion("202", [&](auto, auto) { made = true; });
             EXPECT_TRUE(runMainLoopUntil([&] { return made; }));
         },
         {"c1", "c2"},
         {"c1", "c9", "c2"}},
    };
    const auto original = storage->cacheService;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        storage->reset();
        storage->cacheService = original;
        bool written = false;
        original->cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
            QVChatStorageServiceImplementation::kChatsCacheListIdentifier,
            {BaseObject::objectWithProperties<QVChat>(chatJSON("old", "5"))},
            [&](const auto&) { written = true; });
        ASSERT_TRUE(runMainLoopUntil([&] { return written; }));
        auto cache = std::make_shared<GatedListReads>(original, true);
        storage->cacheService = cache;
        servePage({chatJSON("c1", "30"), chatJSON("c2", "20")});

        row.act();
        settle();
        loadFirstPage();
        cache->open();
        settle();
        EXPECT_EQ(idsOf(storage->chats()), row.listed);
        auto cached = delivery<QVChatStorageService::Chats>();
        storage->fetchCachedChatsWithCompletion(record(cached));
        ASSERT_TRUE(waitFor(cached));
        EXPECT_EQ(idsOf(cached->result()), row.cached);
    }
}

// Next pages skip chats already listed; the cursor is the page's last chat as the server sent
// it, even when that is the concierge chat that moves to the front; an empty page ends paging.
TEST_F(QVChatStorageTest, PagingSkipsDuplicatesAndKeepsTheServersCursor) {
    servePage({chatJSON("c1", "30"), chatJSON("c2", "20")});
    loadFirstPage();
    servePage(
        {chatJSON("c2", "20"), chatJSON("c3", "15"), chatJSON("cc", "12", "prof_qvconcierge")},
        "20");
    auto next = delivery<std::optional<QVContentStorage::ContentObjects>>();
    storage->fetchNextContentChunkWithCompletion(record(next));
    ASSERT_TRUE(waitFor(next));
    ASSERT_TRUE(next->result());
    EXPECT_EQ(next->result()->size(), 3u) << "the page as the server sent it";
    EXPECT_EQ(idsOf(storage->chats()), (std::vector<std::string>{"cc", "c1", "c2", "c3"}));
    EXPECT_EQ(storage->pagingID(), "12");
    EXPECT_TRUE(storage->canFetchNextContentChunk());

    auto last = delivery<std::optional<QVContentStorage::ContentObjects>>();
    storage->fetchNextContentChunkWithCompletion(record(last));
    ASSERT_TRUE(waitFor(last));
    EXPECT_EQ(server.lastRequest()->param("from"), "12");
    EXPECT_FALSE(storage->canFetchNextContentChunk());
}

// A live message that arrives while the first page is under way survives that page's answer
// when the server wrote it before the message (older time, older counts, or the very time of a
// chat created in the same instant), and is not counted twice when the answer already shows it.
TEST_F(QVChatStorageTest, ALiveMessageSurvivesAPageAskedForBeforeIt) {
    struct Case {
        const char* answerTime;
        int answerUnread;
        int64_t totalUnread;
        const char* sender;
        int64_t expectedChatUnread;
        int64_t expectedCounter;
    };
    // The member's own message (from 101) marks its chat read, whatever the answer counted.
    const Case cases[] = {
        {"2026-12-15T10:00:00Z", 0, 7, "202", 1, 8}, {"2026-12-15T10:05:00Z", 1, 8, "202", 1, 8},
        {"2026-12-15T10:00:00Z", 2, 9, "101", 0, 7}, {"2026-12-15T10:03:00Z", 0, 7, "202", 1, 8},
        {"2026-12-15T10:03:00Z", 1, 8, "202", 1, 8},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.answerTime) + (row.answerUnread > 0 ? ", shown" : ""));
        storage->reset();
        counter->reset();
        counter->setup();
        servePage({chatJSON("c1", "30"), chatJSON("c2", "20")});
        loadFirstPage();
        ASSERT_TRUE(runMainLoopUntil([&] { return counter->unreadMessagesCount() == 7; }));

        auto gate = std::make_shared<LoopbackServer::Gate>();
        auto c2 = chatJSON("c2", "20");
        c2["displayTime"] = row.answerTime;
        c2["newMessageCount"] = row.answerUnread;
        auto answerChats = nlohmann::json::array({chatJSON("c1", "30"), c2});
        if (row.answerUnread > 0) {
            c2["description"] = "hello";
            c2["lastSender"] = {{"profileId", row.sender}};
            answerChats = nlohmann::json::array({c2, chatJSON("c1", "30")});
        }
        LoopbackServer::Answer held;
        held.gate = gate;
        held.body = ok({{"chats", answerChats}, {"newMessages", row.totalUnread}});
        server.route("GET", "/api/v1/messenger/list2/", held);
        const size_t asked = server.requests().size();
        auto page = delivery<QVChatStorageService::Chats>();
        storage->fetchAllChatsCachedCompletion(false, record(page));
        ASSERT_TRUE(runMainLoopUntil([&] { return server.requests().size() > asked; }));

        auto message = messageJSON("c2", row.sender, "hello");
        message["sendOn"] = "2026-12-15T10:03:00Z";
        storage->didReceiveMessage(BaseObject::objectWithProperties<QVChatMessage>(message));
        ASSERT_EQ(storage->chatWithUniqueID("c2")->unreadMessagesCount, row.expectedChatUnread);
        gate->open();
        ASSERT_TRUE(waitFor(page));
        settle();
        EXPECT_EQ(idsOf(storage->chats()), (std::vector<std::string>{"c2", "c1"}));
        EXPECT_EQ(storage->chatWithUniqueID("c2")->unreadMessagesCount, row.expectedChatUnread);
        EXPECT_EQ(storage->chatWithUniqueID("c2")->chatDescription, "hello");
        EXPECT_EQ(counter->unreadMessagesCount(), row.expectedCounter);

        // Once no page is under way the next answer is the server's word again.
        servePage({chatJSON("c1", "30"), chatJSON("c2", "20")});
        loadFirstPage();
        EXPECT_EQ(idsOf(storage->chats()), (std::vector<std::string>{"c1", "c2"}));
        EXPECT_EQ(storage->chatWithUniqueID("c2")->unreadMessagesCount, 0);
    }
}

// Sign-out forgets the list, the search text and the cursor; a page still under way then finds
// nobody, and comes back cancelled, which no screen shows as a failure.
TEST_F(QVChatStorageTest, SignOutForgetsTheListAndDropsLateAnswers) {
    servePage({chatJSON("c1", "30")});
    storage->setSearchString("ann");
    loadFirstPage();
    auto gate = std::make_shared<LoopbackServer::Gate>();
    LoopbackServer::Answer late;
    late.gate = gate;
    late.body = ok({{"chats", nlohmann::json::array({chatJSON("old", "1")})}, {"newMessages", 3}});
    server.route("GET", "/api/v1/messenger/list2/", late);
    auto page = delivery<QVChatStorageService::Chats>();
    storage->fetchAllChatsCachedCompletion(false, record(page));
    assembly->applicationSetupService()->performLogoutActions();
    gate->open();
    ASSERT_TRUE(waitFor(page));
    ASSERT_TRUE(page->error);
    EXPECT_TRUE(page->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    settle();
    EXPECT_TRUE(storage->chats().empty());
    EXPECT_FALSE(storage->searchString());
    EXPECT_FALSE(storage->pagingID());
    EXPECT_EQ(counter->unreadMessagesCount(), 0);
}

} // namespace
} // namespace qvtest

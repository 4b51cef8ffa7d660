#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVPresenceEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Paging/QVChatHistoryPaging.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ChatEventsSender/QVChatEventsSenderService.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceDelegate.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceFactoryImplementation.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceState.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerService.h"
#include "Platform/Foundation/JSON.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/ChatMessagesRecordingDelegate.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/MessagingTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qvtest {
namespace {

using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

nlohmann::json entryJSON(const std::string& name, const std::string& sender, int minute,
                         const std::string& chatID = "c1") {
    char sent[32];
    std::snprintf(sent, sizeof sent, "2026-01-01T%02d:%02d:00Z", minute / 60, minute % 60);
    return {{"id", "m-" + name}, {"local_uuid", "L-" + name},
            {"chat_id", chatID}, {"messageText", name},
            {"sendOn", sent},    {"sender", {{"profileId", sender}}}};
}

std::shared_ptr<QVChatMessage> messageOf(const nlohmann::json& json) {
    return BaseObject::objectWithProperties<QVChatMessage>(json);
}

std::vector<std::string> textsOf(const Objects& objects) {
    std::vector<std::string> texts;
    for (const auto& object : objects) {
        if (auto message = std::dynamic_pointer_cast<QVChatMessage>(object)) {
            texts.push_back(message->text.value_or("?"));
        } else if (auto event = std::dynamic_pointer_cast<QVChatEvent>(object)) {
            texts.push_back("event " + event->uniqueID.value_or("?"));
        }
    }
    return texts;
}

class QVChatMessagesStorageTest : public MessagingTest {
protected:
    QVChatMessagesStorageTest()
        : MessagingTest({platform::AssemblyClass::of<QVChatMessagesStorageServiceAssembly>()}) {
        pubsub->addChannelsToGroup("cg-messages-101", {"chat-c1"});
        counter->setup();
        counter->updateCountOfUnreadMessages(5);
        chat = BaseObject::objectWithProperties<QVChat>(nlohmann::json{
            {"chatId", "c1"},
            {"newMessageCount", 3},
            {"members", {{{"profileId", "101"}}, {{"profileId", "202"}}, {{"profileId", "303"}}}}});
        storage = std::dynamic_pointer_cast<QVChatMessagesStorageServiceImplementation>(
            factory->chatMessagesStorageServiceForChat(chat));
        storage->registerDelegate(delegate);
        server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
        server.route("POST", "/api/v1/messenger/c1/notification/.*", 200,
                     ok(nlohmann::json::object()));
    }
    ~QVChatMessagesStorageTest() override {
        storage->stopListeningForChatEvents();
        chatListener->stopListen();
        counter->reset();
        settle();
    }

    // The history of c1: the page each "timestamp" names, newest first as the server sends it.
    void serveHistory(std::map<std::string, std::vector<nlohmann::json>> pages,
                      std::shared_ptr<LoopbackServer::Gate> gate = nullptr) {
        std::map<std::string, std::string> bodies;
        for (auto& [cursor, entries] : pages) {
            std::reverse(entries.begin(), entries.end());
            nlohmann::json payload = {{"messages", entries}};
            if (!entries.empty()) payload["last_timestamp"] = "before-" + cursor;
            bodies[cursor] = ok(payload);
        }
        servePagesAt("/api/v1/messenger/history/c1/", "timestamp", std::move(bodies),
                     std::move(gate));
    }
    Objects cachedConversation() {
        settle();
        Objects objects;
        bool read = false;
        services->cacheService()->fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
            "cachedChatMessages_c1", [&](std::optional<Objects> list) {
                objects = list.value_or(Objects());
                read = true;
            });
        EXPECT_TRUE(runMainLoopUntil([&] { return read; }));
        return objects;
    }
    void cacheConversation(const std::vector<nlohmann::json>& entries) {
        Objects objects;
        for (const auto& entry : entries)
            objects.push_back(messageOf(entry));
        services->cacheService()->cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
            "cachedChatMessages_c1", objects, nullptr);
        settle();
    }
    // Opens the conversation and waits for its first page.
    // A page that lands on a shown cached conversation is merged into it off the main queue,
    // after the page is reported: this waits for that merge too.
    void open() {
        const auto pages = delegate->count("didFetchPreviousMessagesWithCount");
        storage->fetchPreviousMessagesInitially(true);
        ASSERT_TRUE(runMainLoopUntil(
            [&] { return delegate->count("didFetchPreviousMessagesWithCount") > pages; }));
        ASSERT_TRUE(runMainLoopUntil([&] { return !storage->state->isShowingCachedMessages(); }));
        settle();
    }
    // Opens with the newest page held until the cached conversation shows; the merge then runs
    // off the main queue, so this waits for it to land.
    void openOverTheCache(std::vector<nlohmann::json> page) {
        auto gate = std::make_shared<LoopbackServer::Gate>();
        serveHistory({{"", std::move(page)}}, gate);
        const auto reads = delegate->count("didFetchCachedMessages");
        storage->fetchPreviousMessagesInitially(true);
        const bool read =
            runMainLoopUntil([&] { return delegate->count("didFetchCachedMessages") > reads; });
        gate->open();
        ASSERT_TRUE(read);
        ASSERT_TRUE(runMainLoopUntil([&] { return !storage->state->isShowingCachedMessages(); }));
        settle();
    }
    size_t requestsTo(const std::string& path) const {
        size_t found = 0;
        for (const auto& request : server.requests())
            found += request.path == path;
        return found;
    }

    std::shared_ptr<QVServicesAssembly> assembly =
        std::static_pointer_cast<QVServicesAssembly>(services);
    std::shared_ptr<QVChatMessagesStorageServiceFactory> factory =
        assembly->chatMessagesStorageServiceFactory();
    std::shared_ptr<QVChatListenerService> chatListener = assembly->chatListener();
    std::shared_ptr<QVNotificationsCounterServiceImplementation> counter =
        std::dynamic_pointer_cast<QVNotificationsCounterServiceImplementation>(
            assembly->notificationsCounter());
    std::shared_ptr<QVChat> chat;
    std::shared_ptr<QVChatMessagesStorageServiceImplementation> storage;
    std::shared_ptr<ChatMessagesRecordingDelegate> delegate =
        std::make_shared<ChatMessagesRecordingDelegate>();
};

// One storage per chat id, configured with the latest chat; each new one has a state and a
// paging of its own; sign-out forgets them.
TEST_F(QVChatMessagesStorageTest, TheFactoryKeepsOneStoragePerChatUntilSignOut) {
    ASSERT_TRUE(storage);
    ASSERT_TRUE(storage->state);
    EXPECT_TRUE(storage->state->messages.empty());
    EXPECT_FALSE(storage->state->isShowingCachedMessages());
    ASSERT_TRUE(storage->state->backwardPaging);
    EXPECT_EQ(storage->state->backwardPaging, storage->state->forwardPaging);
    EXPECT_EQ(storage->state->backwardPaging->limit, 50u);
    EXPECT_FALSE(storage->state->backwardPaging->pageID);
    EXPECT_TRUE(storage->chatService);
    EXPECT_EQ(storage->sessionStorage, assembly->sessionStorage());
    EXPECT_EQ(storage->chatListenerService, assembly->chatListener());
    EXPECT_EQ(storage->notificationsCounter, assembly->notificationsCounter());

    auto again = BaseObject::objectWithProperties<QVChat>(nlohmann::json{{"chatId", "c1"}});
    EXPECT_EQ(factory->chatMessagesStorageServiceForChat(again), storage);
    EXPECT_EQ(storage->state->chat, again);
    auto other = std::dynamic_pointer_cast<QVChatMessagesStorageServiceImplementation>(
        factory->chatMessagesStorageServiceForChat(
            BaseObject::objectWithProperties<QVChat>(nlohmann::json{{"chatId", "c2"}})));
    ASSERT_TRUE(other);
    EXPECT_NE(other, storage);
    EXPECT_NE(other->state, storage->state);
    EXPECT_NE(other->state->backwardPaging, storage->state->backwardPaging);

    assembly->applicationSetupService()->performLogoutActions();
    EXPECT_FALSE(storage->state->chat);
    EXPECT_NE(factory->chatMessagesStorageServiceForChat(again), storage);
}

// A first opening on an empty cache shows the page, lowers the counter by the chat's count and
// caches the page; paging back asks each cursor in turn and ends at an empty page.
TEST_F(QVChatMessagesStorageTest, OpeningShowsTheNewestPageAndPagesBackToTheStart) {
    std::map<std::string, std::vector<nlohmann::json>> pages;
    const std::vector<std::string> cursors = {"", "before-", "before-before-",
                                              "before-before-before-"};
    for (int page = 0; page < 3; ++page) {
        for (int i = 0; i < 50; ++i) {
            const int minute = 1000 - page * 50 - (49 - i);
            pages[cursors[page]].push_back(entryJSON(std::to_string(minute), "202", minute));
        }
    }
    pages[cursors[3]] = {};
    serveHistory(pages);
    open();
    EXPECT_EQ(delegate->calls(),
              (std::vector<std::string>{"didFetchCachedMessages", "displayObjects",
                                        "didFetchPreviousMessagesWithCount 50"}))
        << "an empty cache shows nothing";
    EXPECT_EQ(chat->unreadMessagesCount, 0);
    ASSERT_TRUE(runMainLoopUntil([&] { return counter->unreadMessagesCount() == 2; }));
    EXPECT_EQ(cachedConversation().size(), 50u);

    for (int page = 1; page <= 3; ++page) {
        const auto before = delegate->count("didFetchPreviousMessagesWithCount");
        storage->fetchPreviousMessagesInitially(false);
        ASSERT_TRUE(runMainLoopUntil(
            [&] { return delegate->count("didFetchPreviousMessagesWithCount") > before; }));
        EXPECT_EQ(server.lastRequest()->param("timestamp"), cursors[page]);
    }
    EXPECT_EQ(delegate->count("prependObjects"), 2u);
    EXPECT_EQ(delegate->calls().back(), "didFetchPreviousMessagesWithCount 0");
    const auto texts = textsOf(storage->state->messages);
    ASSERT_EQ(texts.size(), 150u);
    EXPECT_EQ(texts.front(), "851");
    EXPECT_EQ(texts.back(), "1000");
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(std::stoi(texts[i]), std::stoi(texts[i - 1]) + 1) << i;
    EXPECT_EQ(cachedConversation().size(), 50u) << "older pages stay out of the cache";
}

// A page answered without "last_timestamp" leaves nothing older to ask for: scrolling up again
// ends the paging at once instead of fetching the newest page into the older ones; reopening
// still asks for the newest page.
TEST_F(QVChatMessagesStorageTest, APageWithoutACursorEndsThePagingWhereTheMemberIs) {
    struct Case {
        const char* name;
        bool newestHasCursor;
        size_t shown;
    };
    for (const Case& c : {Case{"the newest page", false, 50}, Case{"an older page", true, 53}}) {
        SCOPED_TRACE(c.name);
        storage->reset();
        storage->configureWithChat(chat);
        storage->registerDelegate(delegate);
        std::vector<nlohmann::json> newest, older;
        for (int i = 0; i < 50; ++i)
            newest.insert(newest.begin(), entryJSON(std::to_string(100 + i), "202", 100 + i));
        for (int i = 0; i < 3; ++i)
            older.insert(older.begin(), entryJSON(std::to_string(10 + i), "202", 10 + i));
        nlohmann::json newestPage = {{"messages", newest}};
        if (c.newestHasCursor) newestPage["last_timestamp"] = "older";
        servePagesAt("/api/v1/messenger/history/c1/", "timestamp",
                     {{"", ok(newestPage)}, {"older", ok({{"messages", older}})}});
        open();
        const auto asked = requestsTo("/api/v1/messenger/history/c1/");

        for (int scroll = 0; scroll < 2; ++scroll) {
            const auto before = delegate->count("didFetchPreviousMessagesWithCount");
            storage->fetchPreviousMessagesInitially(false);
            ASSERT_TRUE(runMainLoopUntil(
                [&] { return delegate->count("didFetchPreviousMessagesWithCount") > before; }));
            settle();
        }
        EXPECT_EQ(requestsTo("/api/v1/messenger/history/c1/"), asked + (c.newestHasCursor ? 1 : 0))
            << "the newest page is never asked for again";
        EXPECT_EQ(delegate->calls().back(), "didFetchPreviousMessagesWithCount 0");
        const auto texts = textsOf(storage->state->messages);
        ASSERT_EQ(texts.size(), c.shown);
        EXPECT_EQ(texts.back(), "149");
        EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size())
            << "no entry shown twice";
        EXPECT_EQ(cachedConversation().size(), 50u);

        const auto beforeReopening = requestsTo("/api/v1/messenger/history/c1/");
        storage->fetchPreviousMessagesInitially(true);
        ASSERT_TRUE(runMainLoopUntil(
            [&] { return requestsTo("/api/v1/messenger/history/c1/") > beforeReopening; }));
        EXPECT_EQ(server.lastRequest()->param("timestamp"), "") << "reopening asks the newest";
        settle();
    }
}

// A history page cut mid-answer fails once and leaves the cursor, so the same page is asked for
// again.
TEST_F(QVChatMessagesStorageTest, AHistoryPageCutMidAnswerFailsOnceAndIsAskedAgain) {
    LoopbackServer::Answer cut;
    cut.body = ok({{"messages", {entryJSON("a", "202", 1)}}, {"last_timestamp", "9"}});
    cut.cutAfterBytes = cut.body.size() / 2;
    server.route("GET", "/api/v1/messenger/history/c1/", cut);
    storage->state->backwardPaging->pageID = "20";
    storage->fetchPreviousMessagesInitially(false);
    ASSERT_TRUE(runMainLoopUntil(
        [&] { return delegate->count("didFailToFetchPreviousMessagesWithError") == 1; }));
    EXPECT_EQ(storage->state->backwardPaging->pageID, "20");
    cut.cutAfterBytes.reset();
    server.route("GET", "/api/v1/messenger/history/c1/", cut);
    storage->fetchPreviousMessagesInitially(false);
    ASSERT_TRUE(runMainLoopUntil(
        [&] { return delegate->count("didFetchPreviousMessagesWithCount") == 1; }));
    EXPECT_EQ(server.lastRequest()->param("timestamp"), "20");
    EXPECT_EQ(delegate->count("didFailToFetchPreviousMessagesWithError"), 1u);
    EXPECT_EQ(storage->state->backwardPaging->pageID, "9");
}

// The cached conversation shows first and the newest page merges into it; what the page already
// holds changes nothing, a message sent between two cached ones goes between them.
TEST_F(QVChatMessagesStorageTest, TheNewestPageMergesIntoTheCachedConversation) {
    cacheConversation(
        {entryJSON("a", "202", 1), entryJSON("b", "202", 2), entryJSON("c", "202", 4)});
    openOverTheCache(
        {entryJSON("a", "202", 1), entryJSON("b", "202", 2), entryJSON("c", "202", 4)});
    EXPECT_EQ(delegate->count("displayObjects"), 1u) << "the same entries change nothing";
    EXPECT_EQ(chat->unreadMessagesCount, 0);

    openOverTheCache({entryJSON("b", "202", 2), entryJSON("x", "202", 3), entryJSON("c", "202", 4),
                      entryJSON("d", "202", 5)});
    EXPECT_EQ(delegate->count("displayObjects"), 3u);
    EXPECT_EQ(textsOf(delegate->lastObjects("displayObjects")),
              (std::vector<std::string>{"a", "b", "x", "c", "d"}));
    EXPECT_EQ(textsOf(storage->state->messages),
              (std::vector<std::string>{"a", "b", "x", "c", "d"}));
    EXPECT_EQ(textsOf(cachedConversation()), (std::vector<std::string>{"a", "b", "c"}))
        << "reopening merges without replacing the cached conversation";
}

// A message that arrives while the merge runs stays in the conversation after it.
TEST_F(QVChatMessagesStorageTest, AMessageArrivingDuringTheMergeIsKept) {
    cacheConversation({entryJSON("a", "202", 1)});
    serveHistory({{"", {entryJSON("b", "202", 2)}}});
    delegate->onCall = [&](const std::string& call) {
        if (call == "didFetchPreviousMessagesWithCount 1")
            storage->didReceiveMessage(messageOf(entryJSON("live", "202", 9)));
    };
    open();
    ASSERT_TRUE(runMainLoopUntil([&] { return !storage->state->isShowingCachedMessages(); }));
    EXPECT_EQ(textsOf(storage->state->messages), (std::vector<std::string>{"a", "b", "live"}));
    EXPECT_EQ(textsOf(delegate->lastObjects("displayObjects")),
              (std::vector<std::string>{"a", "b", "live"}));
}

// A cached conversation read that comes back after the fresh page was shown is dropped.
TEST_F(QVChatMessagesStorageTest, AStaleCachedConversationNeverReplacesTheFreshPage) {
    cacheConversation({entryJSON("old", "202", 1)});
    auto gated = std::make_shared<GatedListReads>(services->cacheService());
    storage->cacheService = gated;
    serveHistory({{"", {entryJSON("fresh", "202", 2)}}});
    storage->fetchPreviousMessagesInitially(true);
    ASSERT_TRUE(runMainLoopUntil(
        [&] { return delegate->count("didFetchPreviousMessagesWithCount") == 1; }));
    gated->open();
    ASSERT_TRUE(runMainLoopUntil([&] { return delegate->count("didFetchCachedMessages") == 1; }));
    EXPECT_EQ(textsOf(storage->state->messages), (std::vector<std::string>{"fresh"}));
    EXPECT_EQ(delegate->count("displayObjects"), 1u);
    EXPECT_FALSE(storage->state->isShowingCachedMessages());
}

// Opening the chat reports its newest page viewed: the newest message of another member, in this
// chat, when it is new to me; nothing when that one was read already or only I wrote.
TEST_F(QVChatMessagesStorageTest, OpeningReportsTheNewestMessageOfAnotherMemberViewed) {
    auto unread = [](nlohmann::json entry) {
        entry["is_new"] = true;
        return entry;
    };
    struct Case {
        const char* name;
        std::vector<nlohmann::json> page;
        std::vector<std::string> viewed;
    };
    const std::vector<Case> cases = {
        {"new messages of others, then mine",
         {entryJSON("read", "202", 1), unread(entryJSON("a", "202", 2)),
          unread(entryJSON("b", "303", 3)), entryJSON("mine", "101", 4)},
         {"/api/v1/messenger/c1/notification/viewed/m-b/"}},
        {"the newest of others read already",
         {unread(entryJSON("a", "202", 1)), entryJSON("b", "303", 2)},
         {}},
        {"only mine", {unread(entryJSON("mine", "101", 1))}, {}},
    };
    const std::string sentinel = "/api/v1/messenger/c1/notification/viewed/m-sentinel/";
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const size_t before = server.requestCount();
        serveHistory({{"", testCase.page}});
        open();
        // A report of the opening would be on its way before this one, sent after it.
        bool sent = false;
        storage->chatEventsSenderService->sendViewedEventForMessageWithIDInChatWithIDCompletion(
            "m-sentinel", "c1", [&](std::optional<QVError>) { sent = true; });
        ASSERT_TRUE(runMainLoopUntil([&] { return sent; }));
        std::vector<std::string> viewed;
        const auto requests = server.requests();
        for (size_t index = before; index < requests.size(); ++index)
            if (requests[index].path.find("/notification/viewed/") != std::string::npos &&
                requests[index].path != sentinel)
                viewed.push_back(requests[index].path);
        EXPECT_EQ(viewed, testCase.viewed);
    }
}

// Two members on loopback: B's message reaches A's open conversation once, however often it is
// delivered or listened for, and is answered with one "viewed"; A's own message from another
// device is shown without "viewed".
TEST_F(QVChatMessagesStorageTest, AnotherMembersMessageIsAppendedAndViewedOnce) {
    chatListener->startListen();
    storage->listenForChatEvents();
    storage->listenForChatEvents();
    EXPECT_EQ(chatListener->subscribers().size(), 2u) << "a repeated listen replaces";
    ASSERT_TRUE(waitForLongPollOn("cg-messages-101"));

    const auto hello = entryJSON("hello", "202", 1);
    pubsub->publish("chat-c1", hello);
    pubsub->publish("chat-c1", hello);
    pubsub->publish("chat-c1", entryJSON("elsewhere", "101", 2));
    ASSERT_TRUE(runMainLoopUntil([&] { return delegate->count("appendObjects") == 2; }));
    settle();
    EXPECT_EQ(delegate->count("appendObjects"), 2u);
    EXPECT_EQ(textsOf(storage->state->messages), (std::vector<std::string>{"hello", "elsewhere"}));
    ASSERT_TRUE(runMainLoopUntil(
        [&] { return requestsTo("/api/v1/messenger/c1/notification/viewed/m-hello/") == 1; }));
    EXPECT_EQ(requestsTo("/api/v1/messenger/c1/notification/viewed/m-elsewhere/"), 0u);
    EXPECT_EQ(textsOf(cachedConversation()), (std::vector<std::string>{"hello", "elsewhere"}));

    storage->stopListeningForChatEvents();
    EXPECT_TRUE(chatListener->subscribers().empty());
}

// Messages delivered together are each appended, but for one naming an entry the cache holds for
// another member, and answered with one "viewed" for the newest of another member, which marks
// the ones before it read too. While that report is under way, later messages wait for it, and
// only the newest of them is reported after it. Each delivery reaches the cached conversation in
// one append, made before the delegate hears of its first message.
TEST_F(QVChatMessagesStorageTest, ABurstIsReportedViewedOnceForItsNewestMessage) {
    services->cacheService()->cacheObjectWithCompletionBlock(
        messageOf(entryJSON("taken", "303", 1, "c2")), nullptr);
    settle();
    auto counted = std::make_shared<GatedListReads>(services->cacheService());
    counted->open();
    storage->cacheService = counted;
    std::vector<int> appendsWhenShown;
    delegate->onCall = [&](const std::string& call) {
        if (call == "appendObjects") appendsWhenShown.push_back(counted->listAppends);
    };
    auto gate = std::make_shared<LoopbackServer::Gate>();
    server.route(
        "POST", "/api/v1/messenger/c1/notification/viewed/*",
        LoopbackServer::Answer{200, ok(nlohmann::json::object()), "application/json", {}, gate});
    auto viewed = [&] {
        std::vector<std::string> paths;
        for (const auto& request : server.requests())
            if (request.path.starts_with("/api/v1/messenger/c1/notification/viewed/"))
                paths.push_back(
                    request.path.substr(request.path.rfind('/', request.path.size() - 2) + 1));
        return paths;
    };
    for (const auto& [name, sender] : std::vector<std::pair<std::string, std::string>>{
             {"a", "202"}, {"taken", "202"}, {"b", "303"}, {"mine", "101"}})
        storage->didReceiveMessage(messageOf(entryJSON(name, sender, 1)));
    ASSERT_TRUE(runMainLoopUntil([&] { return !viewed().empty(); }));
    EXPECT_EQ(delegate->count("appendObjects"), 3u);

    for (const auto& name : {"c", "d"})
        storage->didReceiveMessage(messageOf(entryJSON(name, "202", 2)));
    settle();
    EXPECT_EQ(delegate->count("appendObjects"), 5u);
    EXPECT_EQ(viewed(), (std::vector<std::string>{"m-b/"})) << "one report at a time";
    gate->open();
    ASSERT_TRUE(runMainLoopUntil([&] { return viewed().size() == 2; }));
    settle();
    EXPECT_EQ(viewed(), (std::vector<std::string>{"m-b/", "m-d/"}));
    EXPECT_EQ(appendsWhenShown, (std::vector<int>{1, 1, 1, 2, 2}));
    EXPECT_EQ(textsOf(cachedConversation()),
              (std::vector<std::string>{"a", "b", "mine", "c", "d"}));
}

// The echo of my message, before or after it reached the cache, updates it in place; a message
// of another member that names my message or my stored input is refused.
TEST_F(QVChatMessagesStorageTest, OnlyMyOwnEchoReplacesMyMessage) {
    storage->storeChatInputWithTextAndObject("draft", nullptr);
    storage->sendMessageWithTextAndObject("first", nullptr);
    auto first = delegate->lastMessage("didStartSendingMessage");
    ASSERT_TRUE(first);
    auto echo = [&](const std::shared_ptr<QVChatMessage>& sent, const std::string& sender) {
        auto json = entryJSON("server copy", sender, 1);
        json["local_uuid"] = *sent->localUUID;
        return messageOf(json);
    };
    storage->didReceiveMessage(echo(first, "202"));
    storage->didReceiveMessage(echo(first, "101"));
    settle();
    EXPECT_EQ(delegate->count("updateObjects"), 1u) << "echo before the cache write";
    EXPECT_EQ(delegate->count("appendObjects"), 0u);

    storage->sendMessageWithTextAndObject("second", nullptr);
    auto second = delegate->lastMessage("didStartSendingMessage");
    settle();
    storage->didReceiveMessage(echo(second, "202"));
    storage->didReceiveMessage(echo(second, "101"));
    settle();
    EXPECT_EQ(delegate->count("updateObjects"), 2u) << "echo after the cache write";

    auto input = entryJSON("forged", "202", 3);
    input["local_uuid"] = "input-c1";
    storage->didReceiveMessage(messageOf(input));
    settle();
    EXPECT_EQ(delegate->count("appendObjects"), 0u);
    EXPECT_EQ(requestsTo("/api/v1/messenger/c1/notification/viewed/m-server copy/"), 0u);
    storage->fetchChatInput();
    EXPECT_EQ(delegate->inputText, "draft");
    for (const auto& cached : cachedConversation()) {
        auto message = std::dynamic_pointer_cast<QVChatMessage>(cached);
        ASSERT_TRUE(message && message->sender);
        EXPECT_EQ(message->sender->uniqueID, "101");
    }
}

// A failed message is reported and kept, also when the newest page replaces the cached
// conversation; its resend keeps its local UUID and moves it to the end.
TEST_F(QVChatMessagesStorageTest, AFailedMessageIsKeptAndResent) {
    server.route("POST", "/api/v1/messenger/publish/", 500, "{}");
    storage->sendMessageWithTextAndObject("lost", nullptr);
    ASSERT_TRUE(runMainLoopUntil([&] { return delegate->count("didFailToSendMessageWithError"); }));
    auto lost = delegate->lastMessage("didStartSendingMessage");
    EXPECT_EQ(lost->messageStatus, QVChatMessageStatusError);

    serveHistory({{"", {entryJSON("a", "202", 1)}}});
    open();
    EXPECT_EQ(textsOf(storage->state->messages), (std::vector<std::string>{"a", "lost"}));
    EXPECT_EQ(textsOf(cachedConversation()), (std::vector<std::string>{"a", "lost"}));

    server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
    storage->addMessageToCache(messageOf(entryJSON("b", "202", 2)));
    storage->reSendMessage(lost);
    EXPECT_EQ(lost->messageStatus, QVChatMessageStatusSending);
    EXPECT_EQ(delegate->count("didStartResendingMessage"), 1u);
    ASSERT_TRUE(runMainLoopUntil([&] { return lost->messageStatus == QVChatMessageStatusSent; }));
    EXPECT_EQ(textsOf(cachedConversation()), (std::vector<std::string>{"a", "b", "lost"}));
    EXPECT_NE(server.lastRequest()->body.find(*lost->localUUID), std::string::npos);
}

// A conversation longer than a few pages keeps its cached order through live messages, a resend
// (which moves the message to the end) and a reopen that merges the newest page.
TEST_F(QVChatMessagesStorageTest, ALongConversationStaysInOrderInTheCache) {
    serveHistory({{"", {entryJSON("a", "202", 1)}}});
    open();
    server.route("POST", "/api/v1/messenger/publish/", 500, "{}");
    storage->sendMessageWithTextAndObject("lost", nullptr);
    ASSERT_TRUE(runMainLoopUntil([&] { return delegate->count("didFailToSendMessageWithError"); }));
    auto lost = delegate->lastMessage("didStartSendingMessage");
    std::vector<std::string> expected = {"a"};
    auto live = [&](int from, int to) {
        for (int n = from; n < to; ++n) {
            storage->didReceiveMessage(messageOf(entryJSON("live" + std::to_string(n), "202", n)));
            expected.push_back("live" + std::to_string(n));
        }
    };
    live(10, 160);
    server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
    storage->reSendMessage(lost);
    ASSERT_TRUE(runMainLoopUntil([&] { return lost->messageStatus == QVChatMessageStatusSent; }));
    expected.push_back("lost");
    live(160, 230);
    EXPECT_EQ(textsOf(cachedConversation()), expected);

    const auto shown = delegate->count("displayObjects");
    openOverTheCache({entryJSON("live228", "202", 228), entryJSON("live229", "202", 229)});
    ASSERT_GT(delegate->count("displayObjects"), shown);
    EXPECT_EQ(textsOf(delegate->lastObjects("displayObjects")), expected)
        << "the reopened conversation shows the cached one";
    EXPECT_EQ(textsOf(storage->state->messages), expected);
    EXPECT_EQ(textsOf(cachedConversation()), expected);
}

// My own presence says nothing; the chat is online while any other member is. When none heard
// present is left, the server says whether another still is: the one who left may be on another
// chat's channel only, or have a second device here, or someone present since before the screen
// listened may be; a server that cannot answer leaves the chat offline.
TEST_F(QVChatMessagesStorageTest, PresenceFollowsTheOtherMembers) {
    assembly->presenceListener()->startListen();
    storage->listenForPresenceChatMembers();
    storage->listenForPresenceChatMembers();
    EXPECT_EQ(storage->presenceSubscribers().size(), 3u);
    EXPECT_EQ(assembly->presenceListener()->subscribers().size(), 3u);
    auto presence = [&](const std::string& uuid, const std::string& word) {
        storage->didReceivePresenceEvent(BaseObject::objectWithProperties<QVPresenceEvent>(
            nlohmann::json{{"uuid", uuid}, {"presenceEvent", word}}));
        return chat->isOnline;
    };
    chat->isOnline = false;
    EXPECT_FALSE(presence("101-phone", "join"));
    EXPECT_TRUE(presence("202-x", "join"));
    EXPECT_TRUE(presence("303-x", "join"));
    EXPECT_TRUE(presence("202-x", "leave"));
    EXPECT_TRUE(presence("101-phone", "leave"));
    const auto detail = [&] {
        size_t asked = 0;
        for (const auto& request : server.requests())
            asked += request.path == "/api/v1/messenger/detail/c1/";
        return asked;
    };
    server.route("GET", "/api/v1/messenger/detail/c1/", 200,
                 ok({{"chat", {{"chatId", "c1"}, {"isOnline", true}}}}));
    EXPECT_TRUE(presence("303-x", "timeout")) << "offline before the server said so";
    ASSERT_TRUE(runMainLoopUntil([&] { return detail() == 1; }))
        << "the server was not asked, " << detail() << " times";
    settle();
    EXPECT_TRUE(chat->isOnline) << "offline although the server has someone on the chat";

    server.route("GET", "/api/v1/messenger/detail/c1/", 404, ok(nlohmann::json::object()));
    presence("202-y", "leave");
    ASSERT_TRUE(runMainLoopUntil([&] { return !chat->isOnline; }))
        << "online although nobody is left and the server did not answer";
    EXPECT_EQ(delegate->count("statusUpdated"), 6u);
    storage->stopListeningForPresence();
    EXPECT_TRUE(assembly->presenceListener()->subscribers().empty());
    assembly->presenceListener()->stopListen();
}

// Typing, read, title and member events change the chat as they say; a titled event is appended
// once.
TEST_F(QVChatMessagesStorageTest, ChatEventsChangeTheChat) {
    serveHistory({{"", {entryJSON("a", "202", 1)}}});
    open();
    auto event = [&](nlohmann::json json) {
        json["chat_id"] = "c1";
        storage->didReceiveEvent(BaseObject::objectWithProperties<QVChatEvent>(json));
    };
    event({{"type", "TYPING"}, {"from", "202"}, {"id", "t1"}, {"title", "Bo is typing"}});
    event({{"type", "TYPING"}, {"from", "202"}, {"id", "t1"}, {"title", "Bo is typing"}});
    EXPECT_TRUE((*chat->members)[1]->isTyping);
    event({{"type", "TYPING"}, {"from", "101"}});
    EXPECT_FALSE((*chat->members)[0]->isTyping);
    event({{"type", "READ"}, {"message_id", "m-a"}});
    auto a = std::dynamic_pointer_cast<QVChatMessage>(storage->state->messages[0]);
    EXPECT_FALSE(a->isNew);
    event({{"type", "TITLE_CHANGED"}, {"changed_title", "Deal room"}});
    EXPECT_EQ(chat->displayName, "Deal room");
    event(
        {{"type", "USERS_JOINED"}, {"members", {{{"profileId", "404"}}, {{"profileId", "202"}}}}});
    event({{"type", "USER_REMOVED"}, {"profile_ids", {"303"}}});
    std::vector<std::string> members;
    for (const auto& member : *chat->members)
        members.push_back(*member->uniqueID);
    EXPECT_EQ(members, (std::vector<std::string>{"101", "202", "404"}));
    EXPECT_EQ(delegate->count("typingStatusUpdated"), 2u) << "a repeated delivery is dropped";
    EXPECT_EQ(delegate->count("appendObjects"), 1u);
    EXPECT_EQ(delegate->count("titleUpdated"), 1u);
    EXPECT_EQ(delegate->count("statusUpdated"), 2u);
}

// The input, the typing interval and the unread refresh: lowered only for a chat read here that
// the server still counts.
TEST_F(QVChatMessagesStorageTest, InputIntervalAndUnreadRefresh) {
    storage->fetchChatInput();
    EXPECT_EQ(delegate->count("didFetchChatInputTextAndObject"), 1u);
    EXPECT_FALSE(delegate->inputText);
    storage->fetchTypingEventTimeInterval();
    ASSERT_TRUE(runMainLoopUntil([&] { return delegate->count("didFetchTypingEventInterval"); }));
    EXPECT_EQ(delegate->typingInterval, 3);

    const struct {
        int64_t local;
        bool lower;
        int64_t expected;
    } cases[] = {{0, true, 2}, {1, true, 5}, {0, false, 5}};
    for (const auto& c : cases) {
        counter->updateCountOfUnreadMessages(5);
        storage->state->chat->unreadMessagesCount = c.local;
        server.route("GET", "/api/v1/messenger/detail/c1/", 200,
                     ok({{"chat", {{"chatId", "c1"}, {"newMessageCount", 3}}}}));
        auto before = storage->state->chat;
        storage->updateChatForUpdatingUnreadMessagesCount(c.lower);
        ASSERT_TRUE(runMainLoopUntil([&] { return storage->state->chat != before; }));
        settle();
        EXPECT_EQ(storage->state->chat->unreadMessagesCount, 3);
        // The counter changes on a queue of its own.
        EXPECT_TRUE(runMainLoopUntil([&] { return counter->unreadMessagesCount() == c.expected; }))
            << c.local << " " << c.lower << ": " << counter->unreadMessagesCount();
    }
}

// Sign-out during a history request: nothing of it reaches the storage or the next member.
TEST_F(QVChatMessagesStorageTest, SignOutDropsTheConversationAndLateAnswers) {
    auto gate = std::make_shared<LoopbackServer::Gate>();
    serveHistory({{"", {entryJSON("a", "202", 1)}}}, gate);
    storage->fetchPreviousMessagesInitially(true);
    ASSERT_TRUE(runMainLoopUntil([&] { return delegate->count("didFetchCachedMessages"); }));
    assembly->applicationSetupService()->performLogoutActions();
    gate->open();
    settle();
    settle();
    EXPECT_TRUE(storage->state->messages.empty());
    EXPECT_EQ(delegate->count("didFetchPreviousMessagesWithCount"), 0u);
    EXPECT_EQ(counter->unreadMessagesCount(), 0);
}

} // namespace
} // namespace qvtest

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Chat/QVChatService.h"
#include "Platform/Foundation/Console.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/MessagingTestFixture.h"

#include <gtest/gtest.h>

#include <mutex>

namespace qvtest {
namespace {

using History =
    Delivery<std::vector<std::shared_ptr<QVBaseObject>>, std::optional<QVChatHistoryPaging>, bool>;

class QVChatServiceTest : public MessagingTest {
protected:
    std::shared_ptr<QVChatService> chats = services->chatService();
};

// The newest page sends no "timestamp" and says so even when it fails; the next cursor keeps the
// limit and takes "last_timestamp".
TEST_F(QVChatServiceTest, HistoryPagesAndTheirCursor) {
    server.route("GET", "/api/v1/messenger/history/c1/", 200,
                 ok({{"messages",
                      {{{"id", "m2"}, {"local_uuid", "L2"}, {"sender", {{"profileId", "101"}}}},
                       {{"type", "READ"}, {"id", "e1"}},
                       {{"id", "m1"}, {"local_uuid", "L1"}, {"sender", {{"profileId", "202"}}}}}},
                     {"last_timestamp", "1700"}}));
    auto first = std::make_shared<History>();
    chats->fetchMessagesFromChatWithUniqueIDPagingCompletion("c1", {std::nullopt, 50},
                                                             record(first));
    ASSERT_TRUE(waitFor(first));
    ASSERT_FALSE(first->error);
    auto request = server.lastRequest();
    EXPECT_EQ(request->param("limit"), "50");
    EXPECT_EQ(request->query.find("timestamp"), std::string::npos);
    const auto& entries = first->result<0>();
    ASSERT_EQ(entries.size(), 3u);
    auto oldest = std::dynamic_pointer_cast<QVChatMessage>(entries[0]);
    auto newest = std::dynamic_pointer_cast<QVChatMessage>(entries[2]);
    ASSERT_TRUE(oldest && newest);
    EXPECT_EQ(oldest->messageType, QVChatMessageTypeInbound);
    EXPECT_EQ(newest->messageType, QVChatMessageTypeOutbound);
    ASSERT_TRUE(first->result<1>());
    EXPECT_EQ(first->result<1>()->pageID, "1700");
    EXPECT_EQ(first->result<1>()->limit, 50u);
    EXPECT_TRUE(first->result<2>());

    server.route("GET", "/api/v1/messenger/history/c1/", 500, "{}");
    for (std::optional<std::string> page :
         {std::optional<std::string>(), std::optional<std::string>("1700")}) {
        auto failed = std::make_shared<History>();
        chats->fetchMessagesFromChatWithUniqueIDPagingCompletion("c1", {page, 50}, record(failed));
        ASSERT_TRUE(waitFor(failed));
        EXPECT_TRUE(failed->error);
        EXPECT_TRUE(failed->result<0>().empty());
        EXPECT_FALSE(failed->result<1>());
        EXPECT_EQ(failed->result<2>(), !page);
    }
    EXPECT_EQ(server.lastRequest()->param("timestamp"), "1700");
}

// The next cursor is the answer's "last_timestamp" as text, whether the server writes it as a
// string or as a whole number; anything else ends the paging.
TEST_F(QVChatServiceTest, TheNextCursorIsTakenFromATextOrAWholeNumber) {
    struct Case {
        nlohmann::json lastTimestamp;
        std::optional<std::string> cursor;
    };
    for (const auto& c :
         {Case{"1700", "1700"}, Case{1700, "1700"},
          Case{int64_t(1765800000123456), "1765800000123456"}, Case{1700.0, "1700"},
          Case{17.5, std::nullopt}, Case{nullptr, std::nullopt}, Case{true, std::nullopt},
          Case{nlohmann::json::array({1700}), std::nullopt}}) {
        SCOPED_TRACE(c.lastTimestamp.dump());
        server.route(
            "GET", "/api/v1/messenger/history/c1/", 200,
            ok({{"messages", nlohmann::json::array()}, {"last_timestamp", c.lastTimestamp}}));
        auto page = std::make_shared<History>();
        chats->fetchMessagesFromChatWithUniqueIDPagingCompletion("c1", {"1800", 50}, record(page));
        ASSERT_TRUE(waitFor(page));
        ASSERT_FALSE(page->error);
        ASSERT_TRUE(page->result<1>());
        EXPECT_EQ(page->result<1>()->pageID, c.cursor);
    }
}

// A connection cut mid-answer fails the page once; asking for the same page again gets it whole.
TEST_F(QVChatServiceTest, AHistoryPageCutMidAnswerFailsOnce) {
    LoopbackServer::Answer cut;
    cut.body = ok({{"messages", {{{"id", "m1"}, {"local_uuid", "L1"}}}}, {"last_timestamp", "9"}});
    cut.cutAfterBytes = cut.body.size() / 2;
    server.route("GET", "/api/v1/messenger/history/c1/", cut);
    auto failed = std::make_shared<History>();
    chats->fetchMessagesFromChatWithUniqueIDPagingCompletion("c1", {"20", 50}, record(failed));
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->error);
    EXPECT_EQ(failed->calls, 1);

    cut.cutAfterBytes.reset();
    server.route("GET", "/api/v1/messenger/history/c1/", cut);
    auto whole = std::make_shared<History>();
    chats->fetchMessagesFromChatWithUniqueIDPagingCompletion("c1", {"20", 50}, record(whole));
    ASSERT_TRUE(waitFor(whole));
    ASSERT_FALSE(whole->error);
    EXPECT_EQ(whole->result<0>().size(), 1u);
    EXPECT_EQ(server.lastRequest()->param("timestamp"), "20");
}

// Absent query and cursor are left out, an empty query is sent; the console hears counts only.
TEST_F(QVChatServiceTest, ChatPagesSendWhatIsGivenAndLogNoMemberData) {
    server.route("GET", "/api/v1/messenger/list2/", 200,
                 ok({{"chats", {{{"chatId", "c1"}, {"displayName", "Private Person"}}}},
                     {"newMessages", 4}}));
    std::mutex mutex;
    std::vector<std::string> lines;
    auto token = platform::Console::observers().addObserver([&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    const struct {
        std::optional<std::string> query;
        std::optional<std::string> from;
        const char* expected;
    } cases[] = {
        {std::nullopt, std::nullopt, "limit=20"},
        {"", std::nullopt, "limit=20&q="},
        {"ann", "17.5", "from=17.5&limit=20&q=ann"},
    };
    for (const auto& test : cases) {
        auto page = delivery<std::vector<std::shared_ptr<QVChat>>, uint64_t>();
        chats->fetchChatsWithQueryFromLimitCompletion(test.query, test.from, 20, record(page));
        ASSERT_TRUE(waitFor(page));
        ASSERT_FALSE(page->error);
        EXPECT_EQ(server.lastRequest()->query, test.expected);
        ASSERT_EQ(page->result<0>().size(), 1u);
        EXPECT_EQ(page->result<1>(), 4u);
    }
    platform::Console::observers().removeObserver(token);
    std::lock_guard lock(mutex);
    for (const auto& line : lines)
        EXPECT_EQ(line.find("Private Person"), std::string::npos) << line;
}

// Member lists travel joined by commas; an answer without its chat is an error.
TEST_F(QVChatServiceTest, GroupsAndMembers) {
    server.route("POST", "/api/v1/messenger/group/", 200, ok({{"chat", {{"chatId", "g1"}}}}));
    auto created = delivery<std::shared_ptr<QVChat>>();
    chats->createGroupChatWithTitleUserIDsCompletion("Desk", {"3", "1", "2"}, record(created));
    ASSERT_TRUE(waitFor(created));
    ASSERT_TRUE(created->result());
    EXPECT_EQ(created->result()->uniqueID, "g1");
    EXPECT_EQ(server.lastRequest()->param("members"), "3,1,2");
    EXPECT_EQ(server.lastRequest()->param("group_title"), "Desk");

    server.route("POST", "/api/v1/messenger/chat/", 200, ok(nlohmann::json::object()));
    auto empty = delivery<std::shared_ptr<QVChat>>();
    chats->createChatWithUserIDCompletion("202", record(empty));
    ASSERT_TRUE(waitFor(empty));
    EXPECT_FALSE(empty->result());
    EXPECT_TRUE(empty->failedWith(QVChatServiceErrorDomain, kQVChatServiceNoChatError));
    EXPECT_EQ(server.lastRequest()->param("profile_id"), "202");

    server.route(
        "PUT", "/api/v1/messenger/group/g1/", 200,
        ok({{"members", {{{"profileId", "5"}}, {{"profileId", "6"}}}}, {"chat_id", "g1"}}));
    auto added = delivery<std::vector<std::shared_ptr<QVChatMember>>, std::optional<std::string>>();
    chats->addMembersWithIDsToChatWithIDCompletion({"5", "6"}, "g1", record(added));
    ASSERT_TRUE(waitFor(added));
    ASSERT_EQ(added->result<0>().size(), 2u);
    EXPECT_EQ(added->result<1>(), "g1");
    EXPECT_EQ(server.lastRequest()->param("members"), "5,6");

    using Removed = Delivery<std::optional<std::string>, std::optional<std::string>>;
    server.route("DELETE", "/api/v1/messenger/group/g1/5/", 200,
                 ok({{"profile_id", "5-server"}, {"chat_id", "g1-server"}}));
    auto removed = std::make_shared<Removed>();
    chats->removeMemberWithIDFromChatWithIDCompletion("5", "g1", record(removed));
    ASSERT_TRUE(waitFor(removed));
    EXPECT_EQ(removed->result<0>(), "5-server");
    EXPECT_EQ(removed->result<1>(), "g1-server");
    server.route("DELETE", "/api/v1/messenger/group/g1/5/", 500, "{}");
    auto failed = std::make_shared<Removed>();
    chats->removeMemberWithIDFromChatWithIDCompletion("5", "g1", record(failed));
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->error);
    EXPECT_EQ(failed->result<0>(), "5");
    EXPECT_EQ(failed->result<1>(), "g1");
}

} // namespace
} // namespace qvtest

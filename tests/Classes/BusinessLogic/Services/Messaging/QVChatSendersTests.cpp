#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatEventsSender/QVChatEventsSenderService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesSender/QVChatMessagesSenderService.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/MessagingTestFixture.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

class QVChatSendersTest : public MessagingTest {
protected:
    std::shared_ptr<QVServicesAssembly> assembly =
        std::static_pointer_cast<QVServicesAssembly>(services);
    std::shared_ptr<QVChatMessagesSenderService> sender = assembly->chatMessagesSender();
    std::shared_ptr<QVChatEventsSenderService> events = assembly->chatEventsSender();
};

// The body carries what the message has: text, card, or both; the local message is the member's
// own, sending until the server answers.
TEST_F(QVChatSendersTest, TheBodyCarriesWhatTheMessageHas) {
    server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
    auto card = std::make_shared<QVFeedObject>();
    card->uniqueID = "news-9";
    const struct {
        const char* name;
        std::optional<std::string> text;
        std::shared_ptr<QVFeedObject> object;
    } cases[] = {{"text", "hello", nullptr}, {"card", std::nullopt, card}, {"both", "see", card}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto sent = delivery<std::shared_ptr<QVChatMessage>>();
        auto message = sender->sendMessageWithTextAndObjectInChatWithIDCompletion(
            test.text, test.object, "c1", record(sent));
        ASSERT_TRUE(message && message->localUUID);
        EXPECT_EQ(message->localUUID->size(), 36u);
        EXPECT_EQ(message->messageStatus, QVChatMessageStatusSending);
        EXPECT_EQ(message->messageType, QVChatMessageTypeOutbound);
        ASSERT_TRUE(message->sender);
        EXPECT_EQ(message->sender->uniqueID, "101");
        ASSERT_TRUE(waitFor(sent));
        EXPECT_EQ(sent->result(), message);
        EXPECT_EQ(message->messageStatus, QVChatMessageStatusSent);
        const auto request = server.lastRequest();
        EXPECT_EQ(request->param("local_uuid"), *message->localUUID);
        EXPECT_EQ(request->param("identifier"), "c1");
        EXPECT_EQ(request->params.count("message"), test.text ? 1u : 0u);
        EXPECT_EQ(request->params.count("message_object"), test.object ? 1u : 0u);
    }
}

// A failed message is resent with its local UUID, sending again until the answer.
TEST_F(QVChatSendersTest, AFailedMessageIsResentWithItsLocalUUID) {
    server.route("POST", "/api/v1/messenger/publish/", 500, "{}");
    auto failed = delivery<std::shared_ptr<QVChatMessage>>();
    auto message = sender->sendMessageWithTextAndObjectInChatWithIDCompletion("hi", nullptr, "c1",
                                                                              record(failed));
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->error);
    EXPECT_EQ(message->messageStatus, QVChatMessageStatusError);
    const auto first = server.lastRequest()->param("local_uuid");

    server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
    auto resent = delivery<std::shared_ptr<QVChatMessage>>();
    sender->resendMessageCompletion(message, record(resent));
    EXPECT_EQ(message->messageStatus, QVChatMessageStatusSending);
    ASSERT_TRUE(waitFor(resent));
    EXPECT_FALSE(resent->error);
    EXPECT_EQ(message->messageStatus, QVChatMessageStatusSent);
    EXPECT_EQ(server.lastRequest()->param("local_uuid"), first);
}

TEST_F(QVChatSendersTest, NoticePaths) {
    server.route("POST", "/api/v1/messenger/*", 200, ok(nlohmann::json::object()));
    const struct {
        std::function<void(QVCompletion<>)> send;
        const char* path;
    } cases[] = {
        {[&](auto done) { events->sendTypingEventToChatWithIDCompletion("c1", std::move(done)); },
         "/api/v1/messenger/c1/notification/typing/"},
        {[&](auto done) {
             events->sendViewedEventForMessageWithIDInChatWithIDCompletion("m7", "c1",
                                                                           std::move(done));
         },
         "/api/v1/messenger/c1/notification/viewed/m7/"},
        {[&](auto done) {
             events->sendDeliveredEventForMessageWithIDInChatWithIDCompletion("m7", "c1",
                                                                              std::move(done));
         },
         "/api/v1/messenger/c1/notification/delivered/m7/"},
        {[&](auto done) { events->focusChatWithIDCompletion("c1", std::move(done)); },
         "/api/v1/messenger/c1/notification/focus/"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        auto sent = delivery<>();
        test.send(record(sent));
        ASSERT_TRUE(waitFor(sent));
        EXPECT_FALSE(sent->error);
        EXPECT_EQ(server.lastRequest()->path, test.path);
    }
}

} // namespace
} // namespace qvtest

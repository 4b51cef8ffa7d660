#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVPresenceEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubChannel.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/BusinessLogic/Services/StatusListener/QVStatusListenerServiceImplementation.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Net/PubSub/PubSubClient.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/MessagingTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace qvtest {
namespace {

nlohmann::json chatMessage(const std::string& chatID, const std::string& sender,
                           const std::string& text, bool group = false) {
    return {{"id", "m-" + text},
            {"local_uuid", "L-" + text},
            {"chat_id", chatID},
            {"messageText", text},
            {"sender", {{"profileId", sender}}},
            {"recepient", {{"isGroupChat", group}}}};
}

class QVListenerServicesTest : public MessagingTest {
protected:
    QVListenerServicesTest() {
        pubsub->addChannelsToGroup("cg-messages-101", {"chat-c1", "chat-c2", "member-101"});
        pubsub->addChannelsToGroup("cg-presence-101", {"chat-c1"});
        pubsub->addChannelsToGroup("cg-status-101", {"status-101"});
    }
    ~QVListenerServicesTest() override {
        chat->stopListen();
        presence->stopListen();
        status->stopListen();
    }

    std::shared_ptr<QVChatListenerServiceImplementation> chat =
        std::dynamic_pointer_cast<QVChatListenerServiceImplementation>(
            std::static_pointer_cast<QVServicesAssembly>(services)->chatListener());
    std::shared_ptr<QVPresenceListenerServiceImplementation> presence =
        std::dynamic_pointer_cast<QVPresenceListenerServiceImplementation>(
            std::static_pointer_cast<QVServicesAssembly>(services)->presenceListener());
    std::shared_ptr<QVStatusListenerServiceImplementation> status =
        std::dynamic_pointer_cast<QVStatusListenerServiceImplementation>(
            std::static_pointer_cast<QVServicesAssembly>(services)->statusListener());
};

// Messages reach the subscribers of their chat and of every chat, typed against the signed-in
// member; a payload with "type", null included, is an event.
TEST_F(QVListenerServicesTest, ChatPayloadsReachTheirSubscribersTyped) {
    auto early = chat->subscribeForMessagesWithHandler([](const auto&) { ADD_FAILURE(); });
    chat->startListen();
    chat->startListen();
    std::vector<std::shared_ptr<QVChatMessage>> every;
    std::vector<std::string> inC1;
    std::vector<std::shared_ptr<QVChatEvent>> events;
    auto a = chat->subscribeForMessagesWithHandler([&](const auto& m) { every.push_back(m); });
    auto b = chat->subscribeForMessagesInChatWithIDHandler(
        "c1", [&](const auto& m) { inC1.push_back(*m->text); });
    auto c = chat->subscribeForEventsWithHandler([&](const auto& e) { events.push_back(e); });
    EXPECT_EQ(chat->subscribers().size(), 3u);
    ASSERT_TRUE(waitForLongPollOn("cg-messages-101"));

    pubsub->publish("chat-c1", chatMessage("c1", "202", "hello"));
    pubsub->publish("chat-c1", chatMessage("c1", "101", "mine", true));
    pubsub->publish("chat-c2", chatMessage("c2", "303", "group", true));
    pubsub->publish("chat-c1", {{"type", nullptr}, {"chat_id", "c1"}, {"id", "e1"}});
    pubsub->publish("chat-c2", nlohmann::json::array({1, 2}));
    ASSERT_TRUE(runMainLoopUntil([&] { return every.size() == 3 && events.size() == 1; }));

    EXPECT_EQ(inC1, (std::vector<std::string>{"hello", "mine"}));
    EXPECT_EQ(every[0]->messageType, QVChatMessageTypeInbound);
    EXPECT_EQ(every[1]->messageType, QVChatMessageTypeOutbound);
    EXPECT_EQ(every[2]->messageType, QVChatMessageTypeGroupInbound);
    for (const auto& message : every)
        EXPECT_EQ(message->messageStatus, QVChatMessageStatusSent);
    EXPECT_EQ(events[0]->uniqueID, "e1");
    // One wrapper subscription despite the second start.
    EXPECT_EQ(chat->listeners().size(), 1u);

    chat->unsubscribe(b);
    EXPECT_EQ(chat->subscribers().size(), 2u);
    chat->stopListen();
    EXPECT_TRUE(chat->subscribers().empty());
    chat->startListen();
    EXPECT_TRUE(chat->subscribers().empty()) << "subscribers of the last sign-in are gone";
}

// A payload is believed only where it agrees with its envelope: its chat is the one its channel is
// named after (or, on the reader's own channel, the server speaks), and a member's own client
// speaks for that member alone. Nothing another member publishes becomes the reader's own message
// or lands in a chat that is not the channel's.
TEST_F(QVListenerServicesTest, PayloadsThatDisagreeWithTheirEnvelopeAreDropped) {
    chat->startListen();
    std::vector<std::string> messages;
    std::vector<std::string> events;
    chat->subscribeForMessagesWithHandler(
        [&](const auto& m) { messages.push_back(m->text.value_or("?")); });
    chat->subscribeForEventsWithHandler(
        [&](const auto& e) { events.push_back(e->uniqueID.value_or("?")); });
    ASSERT_TRUE(waitForLongPollOn("cg-messages-101"));

    const auto event = [](const std::string& id, const std::string& chatID,
                          const std::string& from) {
        return nlohmann::json{{"type", "TYPING"}, {"id", id}, {"chat_id", chatID}, {"from", from}};
    };
    auto unnamed = chatMessage("c1", "202", "no chat");
    unnamed.erase("chat_id");
    auto numbered = chatMessage("c1", "202", "numbered chat");
    numbered["chat_id"] = 1;
    const struct {
        const char* channel;
        const char* publisher;
        nlohmann::json payload;
        bool believed;
    } cases[] = {
        {"chat-c1", "", chatMessage("c1", "202", "by the server"), true},
        {"chat-c1", "quovana", chatMessage("c1", "101", "mine by the server"), true},
        {"chat-c1", "202-phone", chatMessage("c1", "202", "by its sender"), true},
        {"chat-c1", "202-phone", chatMessage("c1", "101", "posing as the reader"), false},
        {"chat-c1", "202-phone", chatMessage("c1", "303", "posing as another"), false},
        {"chat-c1", "", chatMessage("c2", "202", "naming another chat"), false},
        {"chat-c2", "303-phone", chatMessage("c1", "303", "into a chat not its own"), false},
        {"chat-c1", "", unnamed, false},
        {"chat-c1", "", numbered, false},
        {"chat-c1", "202-phone", {{"text", "no sender"}, {"chat_id", "c1"}}, false},
        {"chat-c1", "202-phone", event("e-own", "c1", "202"), true},
        {"chat-c1", "202-phone", event("e-posing", "c1", "101"), false},
        {"chat-c2", "", event("e-elsewhere", "c1", "202"), false},
        {"member-101", "", event("e-removed", "c3", "202"), true},
        {"member-101", "202-phone", event("e-forged-removal", "c3", "202"), false},
    };
    for (const auto& item : cases)
        pubsub->publish(item.channel, item.payload, nullptr, item.publisher);
    pubsub->publish("chat-c2", chatMessage("c2", "303", "last"));
    ASSERT_TRUE(runMainLoopUntil([&] { return !messages.empty() && messages.back() == "last"; }));

    std::vector<std::string> expectedMessages;
    std::vector<std::string> expectedEvents;
    for (const auto& item : cases) {
        if (!item.believed) continue;
        if (item.payload.contains("type")) {
            expectedEvents.push_back(item.payload["id"]);
        } else {
            expectedMessages.push_back(item.payload["messageText"]);
        }
    }
    expectedMessages.push_back("last");
    EXPECT_EQ(messages, expectedMessages);
    EXPECT_EQ(events, expectedEvents);
}

// Only join, leave and timeout say who is online; a user id matches whole, up to the first "-".
TEST_F(QVListenerServicesTest, PresenceWordsAndUserIDs) {
    presence->startListen();
    std::vector<std::pair<std::string, int64_t>> forU2;
    std::vector<std::string> forAll;
    presence->subscribeForUserWithIDWithHandler(
        "202", [&](const auto& e) { forU2.emplace_back(*e->userID, e->eventType); });
    presence->subscribeForUserWithIDWithHandler(
        std::nullopt, [&](const auto& e) { forAll.push_back(e->userID.value_or("?")); });
    const struct {
        const char* word;
        const char* uuid;
    } events[] = {
        {"join", "202-phone"}, {"leave", "202-tablet"},   {"timeout", "202"},
        {"interval", "202-x"}, {"state-change", "202-x"}, {"join", "2022-x"},
        {"join", ""},
    };
    for (const auto& event : events)
        presence->didReceivePresenceEvent(event.word, event.uuid);
    EXPECT_EQ(forU2,
              (std::vector<std::pair<std::string, int64_t>>{{"202", QVPresenceEventTypeJoin},
                                                            {"202", QVPresenceEventTypeLeave},
                                                            {"202", QVPresenceEventTypeTimeout}}));
    EXPECT_EQ(forAll.size(), 4u);
}

// A member's client joining a chat reaches the presence group's subscribers through the wrapper.
TEST_F(QVListenerServicesTest, APresenceJoinArrivesThroughTheGroup) {
    presence->startListen();
    std::vector<std::string> joined;
    presence->subscribeForUserWithIDWithHandler(std::nullopt, [&](const auto& e) {
        if (e->eventType == QVPresenceEventTypeJoin) joined.push_back(*e->userID);
    });
    ASSERT_TRUE(waitForLongPollOn("cg-presence-101"));
    platform::PubSubConfiguration other;
    other.origin = pubsub->origin();
    other.subscribeKey = kSubscribeKey;
    other.authKey = "auth-202";
    other.uuid = "202-phone";
    auto partner = platform::PubSubClient::clientWithConfiguration(other);
    partner->subscribeToChannels({"chat-c1"}, false);
    ASSERT_TRUE(runMainLoopUntil(
        [&] { return std::find(joined.begin(), joined.end(), "202") != joined.end(); }));
    partner->unsubscribeFromAll();
}

// Stopping leaves each group as it was subscribed: presence with its events, the others without.
TEST_F(QVListenerServicesTest, StoppingLeavesTheGroups) {
    chat->startListen();
    presence->startListen();
    status->startListen();
    ASSERT_TRUE(waitForLongPollOn("cg-status-101"));
    ASSERT_TRUE(pubNub->configuration());
    std::mutex mutex;
    std::vector<std::string> lines;
    auto token = platform::Console::observers().addObserver([&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    pubsub->publish("status-101", {{"secret", "member text"}});
    ASSERT_TRUE(runMainLoopUntil([&] {
        std::lock_guard lock(mutex);
        return std::any_of(lines.begin(), lines.end(), [](const auto& l) {
            return l.find("[STATUS LISTENER RECEIVED A MESSAGE]") == 0;
        });
    }));
    platform::Console::observers().removeObserver(token);
    for (const auto& line : lines)
        EXPECT_EQ(line.find("member text"), std::string::npos);
    EXPECT_TRUE(status->subscribers().empty());

    chat->stopListen();
    presence->stopListen();
    status->stopListen();
    for (const auto& channel : *pubNub->configuration()->pubNubChannels) {
        if (*channel->name == "notifications") continue;
        SCOPED_TRACE(*channel->name);
        EXPECT_TRUE(channel->isGroup());
        ASSERT_TRUE(channel->listeners);
        EXPECT_TRUE(channel->listeners->empty());
    }
    ASSERT_TRUE(runMainLoopUntil([&] {
        for (const auto& request : requestsTo("/v2/presence/")) {
            if (request.path.ends_with("/leave") &&
                request.param("channel-group").find("cg-presence-101") != std::string::npos)
                return true;
        }
        return false;
    }));
}

// The device token goes to the gateway of "notifications" as hex; a name the configuration lacks
// answers NO without a request; a removal made just before sign-out's reset still happens.
TEST_F(QVListenerServicesTest, PushRegistrationAndRemoval) {
    const std::string token("\x01\xab\xff", 3);
    auto registered = delivery<bool>();
    pubNub->subscribeForPushNotificationsOnChannelWithNameWithDeviceTokenCompletion(
        "notifications", token, [registered](bool ok) {
            registered->results = std::make_tuple(ok);
            ++registered->calls;
        });
    ASSERT_TRUE(waitFor(registered));
    EXPECT_TRUE(registered->result());
    auto registrations = pubsub->pushRegistrations();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].token, "01abff");
    EXPECT_EQ(registrations[0].type, "apns");
    EXPECT_EQ(registrations[0].channels, std::set<std::string>{"notifications-101"});

    auto unknown = delivery<bool>();
    const auto before = requestsTo("/v1/push/").size();
    pubNub->subscribeForPushNotificationsOnChannelWithNameWithDeviceTokenCompletion(
        "nowhere", token, [unknown](bool ok) {
            unknown->results = std::make_tuple(ok);
            ++unknown->calls;
        });
    ASSERT_TRUE(waitFor(unknown));
    EXPECT_FALSE(unknown->result());
    EXPECT_EQ(requestsTo("/v1/push/").size(), before);

    pubNub->unsubscribeFormPushNotificationsOnChannelWithNameWithDeviceToken("notifications",
                                                                             token);
    pubNub->resetConfiguration();
    ASSERT_TRUE(runMainLoopUntil([&] {
        auto now = pubsub->pushRegistrations();
        return now.empty() || now[0].channels.empty();
    }));
}

} // namespace
} // namespace qvtest

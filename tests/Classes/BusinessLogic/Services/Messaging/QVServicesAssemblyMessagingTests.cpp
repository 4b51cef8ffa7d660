#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceFactoryImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerService.h"
#include "Classes/QVAppDelegate.h"
#include "Platform/Container/Container.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/MessagingTestFixture.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace qvtest {
namespace {

// The names of a comma list, as a leave request names its channels and groups.
std::vector<std::string> splitNames(const std::string& list) {
    std::vector<std::string> names;
    size_t start = 0;
    for (size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        if (comma > start) names.push_back(list.substr(start, comma - start));
    if (start < list.size()) names.push_back(list.substr(start));
    return names;
}

class QVServicesAssemblyMessagingTest : public testing::Test {
protected:
    platform::Container container{{platform::AssemblyClass::of<QVServicesAssembly>()}};
    std::shared_ptr<QVServicesAssembly> services = container.assembly<QVServicesAssembly>();
};

// One wrapper, one listener and one counter serve the whole run, whoever holds them.
TEST_F(QVServicesAssemblyMessagingTest, TheMessagingServicesLiveForTheProcess) {
    const struct {
        const char* definition;
        std::function<std::shared_ptr<void>()> resolve;
    } cases[] = {
        {"messengerConfigurationStorage",
         [&] { return services->messengerConfigurationStorage(); }},
        {"pubNubService", [&] { return services->pubNubService(); }},
        {"notificationsListener", [&] { return services->notificationsListener(); }},
        {"notificationsCounter", [&] { return services->notificationsCounter(); }},
        {"chatListener", [&] { return services->chatListener(); }},
        {"presenceListener", [&] { return services->presenceListener(); }},
        {"statusListener", [&] { return services->statusListener(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        std::weak_ptr<void> first = c.resolve();
        EXPECT_FALSE(first.expired());
        EXPECT_EQ(first.lock(), c.resolve());
    }
}

// Signing in runs the registry's setup: every listener polls on the one publish/subscribe client
// with the member's configuration, so a chat message and a notification published for the member
// reach those who listen for them; signing out leaves the member's channels.
class QVServicesAssemblyMessagingSignIn : public MessagingTest {};

TEST_F(QVServicesAssemblyMessagingSignIn, TheMessagingServicesReachTheirUsers) {
    pubsub->addChannelsToGroup("cg-messages-101", {"chat-c1"});
    pubsub->addChannelsToGroup("cg-presence-101", {"chat-c1"});
    pubsub->addChannelsToGroup("cg-status-101", {"status-101"});
    std::vector<std::string> notices;
    auto feed = services->notificationsListener()->subscribeForFeedNotificationsWithHandler(
        [&](const auto& notifications) {
            for (const auto& notification : notifications)
                notices.push_back(notification->uniqueID.value_or(""));
        });

    services->applicationSetupService()->performLoginActions();
    // The chat listener serves the subscribers of this sign-in only.
    std::vector<std::string> messages;
    auto chat = services->chatListener()->subscribeForMessagesWithHandler(
        [&](const auto& message) { messages.push_back(message->text.value_or("")); });
    for (const char* name :
         {"notifications-101", "cg-messages-101", "cg-presence-101", "cg-status-101"})
        EXPECT_TRUE(waitForLongPollOn(name)) << name;
    // One client carries every listener's names.
    std::set<std::string> uuids;
    for (const auto& request : requestsTo("/v2/subscribe/"))
        uuids.insert(request.param("uuid"));
    EXPECT_EQ(uuids, std::set<std::string>{"101-device"});

    pubsub->publish("chat-c1", {{"id", "m1"},
                                {"chat_id", "c1"},
                                {"messageText", "hello"},
                                {"sender", {{"profileId", "202"}}},
                                {"recepient", {{"isGroupChat", false}}}});
    pubsub->publish("notifications-101",
                    {{"id", "f1"},
                     {"is_read", false},
                     {"is_actionable", true},
                     {"related_to", {{"unique_id", "event_1"}, {"type", "EVENT"}}}});
    EXPECT_TRUE(runMainLoopUntil([&] { return !messages.empty(); })) << "no chat message";
    EXPECT_TRUE(runMainLoopUntil([&] { return !notices.empty(); })) << "no notification";
    EXPECT_EQ(messages, std::vector<std::string>{"hello"});
    EXPECT_EQ(notices, std::vector<std::string>{"f1"});

    // Signing out leaves every channel and group the member was on, so his device is present on
    // none of his chats.
    services->applicationSetupService()->performLogoutActions();
    const std::set<std::string> subscribed = {"notifications-101", "cg-messages-101",
                                              "cg-presence-101", "cg-status-101"};
    std::set<std::string> left;
    EXPECT_TRUE(runMainLoopUntil([&] {
        left.clear();
        for (const auto& request : requestsTo("/v2/presence/")) {
            if (!request.path.ends_with("/leave")) continue;
            const std::string channels = request.path.substr(0, request.path.rfind('/'));
            for (const auto& name : splitNames(channels.substr(channels.rfind('/') + 1)))
                left.insert(name);
            for (const auto& name : splitNames(request.param("channel-group")))
                left.insert(name);
        }
        return std::includes(left.begin(), left.end(), subscribed.begin(), subscribed.end());
    })) << "signing out left only "
        << testing::PrintToString(left);
    // A poll still held when the leaves went out may end after them: the device is gone once it
    // has.
    for (const char* channel : {"chat-c1", "status-101"}) {
        EXPECT_TRUE(runMainLoopUntil([&] {
            const auto occupants = pubsub->occupants(channel);
            return std::count(occupants.begin(), occupants.end(), "101-device") == 0;
        })) << "the device stays present on "
            << channel;
    }
    services->notificationsListener()->unsubscribe(feed);
}

// The application's own containers load the message storages' assembly; the factory builds on it.
TEST(QVServicesAssemblyMessagingStorages, TheFactoryBuildsOnTheStoragesAssembly) {
    platform::Container container{QVAppDelegate::initialAssemblies()};
    auto services = container.assembly<QVServicesAssembly>();
    auto factory = std::dynamic_pointer_cast<QVChatMessagesStorageServiceFactoryImplementation>(
        services->chatMessagesStorageServiceFactory());
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory, services->chatMessagesStorageServiceFactory());
    EXPECT_EQ(factory->chatMessagesStorageServiceAssembly,
              container.assembly<QVChatMessagesStorageServiceAssembly>());
    EXPECT_EQ(services->chatMessagesStorageServiceAssembly,
              container.assembly<QVChatMessagesStorageServiceAssembly>());
}

} // namespace
} // namespace qvtest

/*
 * Checks how the messenger configuration is read from server JSON, kept through an archive and
 * compared, and how listeners and subscribers behave. The configuration turns the "channels"
 * object into a list of channel objects, one for each member whose value is a text. The later
 * tests separate equality by content from identity for listeners, and pass a message through a
 * subscriber's handler as std::any.
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Messenger/QVChatListenerSubscriber.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Messenger/QVNotificationsListenerSubscriber.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPresenceListenerSubscriber.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubChannel.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"
#include "Classes/Core/Categories/NSArray+Additions.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

#include <map>

using nlohmann::json;

namespace {

// The "status" channel has a number where an identifier belongs, so that the tests can show it
// being dropped while its two neighbours are kept.
const char* kConfiguration = R"({
    "keys": {"subscribeKey": "sub-c-1", "publishKey": "pub-c-1", "apiKey": "auth-1",
             "uuid": "prof_me-3F2504E0"},
    "channels": {"messages": "cg-messages-me", "notifications": "ch-notifications-me",
                 "status": 7},
    "preferences": {"isGroupEnabled": false, "isNotificationOn": true, "isSoundOn": true},
    "typing_interval": 3})";

// Logical name to wire identifier.
std::map<std::string, std::string> channels(const QVMessengerConfiguration& configuration) {
    std::map<std::string, std::string> result;
    for (const auto& channel : configuration.pubNubChannels.value())
        result[channel->name.value_or("?")] = channel->uniqueID.value_or("?");
    return result;
}

} // namespace

TEST(MessengerModels, ReadTheConfigurationAndKeepItThroughAnArchive) {
    auto configuration =
        BaseObject::objectWithProperties<QVMessengerConfiguration>(json::parse(kConfiguration));
    EXPECT_EQ(configuration->subscribeKey, "sub-c-1");
    EXPECT_EQ(configuration->publishKey, "pub-c-1");
    EXPECT_EQ(configuration->apiKey, "auth-1");
    EXPECT_EQ(configuration->uuid, "prof_me-3F2504E0");
    ASSERT_TRUE(configuration->pubNubChannels);
    EXPECT_EQ(channels(*configuration),
              (std::map<std::string, std::string>{{"messages", "cg-messages-me"},
                                                  {"notifications", "ch-notifications-me"}}));
    EXPECT_FALSE(configuration->isGroupEnabled);
    EXPECT_TRUE(configuration->isNotificationOn);
    EXPECT_TRUE(configuration->isSoundOn);
    EXPECT_EQ(configuration->typingInterval, 3.0);

    // Both settings belong to the running app rather than to the server data; they are set here so
    // that the checks below can show the archive does not carry them.
    configuration->pubNubChannels->front()->group = true;
    configuration->pubNubChannels->front()->listeners =
        std::vector{std::make_shared<QVPubNubListener>()};
    // Dumping and parsing again sends the archive through real text. The class comes from the
    // archive itself, so the cast gives null if another class was restored.
    auto read = std::dynamic_pointer_cast<QVMessengerConfiguration>(
        BaseObject::objectWithArchive(json::parse(configuration->archivedValue().dump())));
    ASSERT_TRUE(read);
    // Equality is expected although group and listeners were set on one side only, so neither may
    // count in the comparison.
    EXPECT_TRUE(read->isEqual(*configuration));
    EXPECT_EQ(channels(*read), channels(*configuration));
    for (const auto& channel : *read->pubNubChannels) {
        EXPECT_FALSE(channel->isGroup());
        EXPECT_FALSE(channel->listeners);
    }
}

TEST(MessengerModels, ChannelsComeOnlyFromAnObject) {
    struct Case {
        const char* configuration;
        // No value means that the list itself is absent, while 0 means an empty list: {} gives 0,
        // but an array, a text or null gives no list.
        std::optional<size_t> channelCount;
        double typingInterval;
    };
    // The interval is also read from a numeric text, "4" giving 4.0, while "soon" and null leave
    // the default of 0.
    for (const auto& c : std::vector<Case>{
             {R"({})", std::nullopt, 0.0},
             {R"({"channels": {}, "typing_interval": 2.5})", 0, 2.5},
             {R"({"channels": ["messages"], "typing_interval": "4"})", std::nullopt, 4.0},
             {R"({"channels": "messages", "typing_interval": "soon"})", std::nullopt, 0.0},
             {R"({"channels": null, "typing_interval": null})", std::nullopt, 0.0},
         }) {
        auto configuration = BaseObject::objectWithProperties<QVMessengerConfiguration>(
            json::parse(c.configuration));
        // Turns the optional list into an optional size, so an absent list and an empty one do not
        // compare equal.
        EXPECT_EQ(configuration->pubNubChannels
                      ? std::optional(configuration->pubNubChannels->size())
                      : std::nullopt,
                  c.channelCount)
            << c.configuration;
        EXPECT_EQ(configuration->typingInterval, c.typingInterval) << c.configuration;
    }
}

TEST(MessengerModels, ListenersAreToldApartByIdentity) {
    auto first = std::make_shared<QVPubNubListener>();
    auto second = std::make_shared<QVPubNubListener>();
    // Two new listeners hold the same content, so isEqual is true, while == tells one instance
    // from the other.
    EXPECT_TRUE(first->isEqual(*second));
    EXPECT_FALSE(*first == *second);
    EXPECT_TRUE(*first == *first);

    std::vector<std::shared_ptr<QVPubNubListener>> listeners{first, second};
    // Removing the first must leave the second. A removal that compared content with isEqual would
    // take out both.
    EXPECT_EQ(ArrayAdditions::arrayByRemovingObjectsInArray(listeners, {first}),
              (std::vector{second}));
}

TEST(MessengerModels, SubscribersHandOnWhatTheirServiceDelivers) {
    auto message = std::make_shared<QVChatMessage>();
    std::shared_ptr<QVChatMessage> received;
    auto chat = std::make_shared<QVChatListenerSubscriber>();
    chat->handler = [&](const std::any& object) {
        // any_cast needs the exact type stored, a shared_ptr to QVChatMessage, and throws for
        // another one, even a pointer to a base class.
        received = std::any_cast<std::shared_ptr<QVChatMessage>>(object);
    };
    std::vector<std::shared_ptr<QVSubscriber>> subscribers{
        chat, std::make_shared<QVPresenceListenerSubscriber>(),
        std::make_shared<QVNotificationsListenerSubscriber>()};
    for (const auto& subscriber : subscribers) {
        // The message is wrapped in std::any by this call. Only the chat subscriber was given a
        // handler in this test, so the check skips those left empty.
        if (subscriber->handler) subscriber->handler(message);
    }
    EXPECT_EQ(received, message);

    EXPECT_EQ(chat->type, QVChatListenerSubscriberTypeMessages);
    EXPECT_FALSE(chat->chatID);
    // The static casts rely on the order of the list above: presence at index 1, notifications at
    // index 2.
    EXPECT_FALSE(std::static_pointer_cast<QVPresenceListenerSubscriber>(subscribers[1])->userID);
    EXPECT_EQ(std::static_pointer_cast<QVNotificationsListenerSubscriber>(subscribers[2])->type,
              QVNotificationsListenerSubscriberTypeNotifications);
}

/*
 * Checks how a push payload is split into a system part, read from `aps`, and an app part, read
 * from `data`, and how each copes with missing or oddly shaped values. Most tests parse a JSON
 * text through push() and look at the two parts, either of which may be null. The last test hands
 * a parsed push to a listener's handler and compares listeners with each other.
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotification.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationAppPayload.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationSystemPayload.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationsListener.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

const char* kChatPush = R"({
    "aps": {"alert": "Ann: Hello", "badge": 4, "sound": "default", "content-available": 1,
            "category": "discuss", "chat_id": "chat_1", "description": "Deal team",
            "recipientProfileId": "prof_a",
            "message": {"local_uuid": "U1", "chat_id": "chat_1", "messageText": "Hello",
                        "sender": {"profileId": "prof_a", "displayName": "Ann"}}},
    "data": {"iosUri": "quovana://chats/chat_1", "isActoinable": false,
             "imageURL": "https://img.example.com/ann.png", "title": "New message",
             "deeplink": "https://www.example.com/news/rates", "objectID": "news_1",
             "type": "NEWS", "discuss_deeplink": "quovana://discuss/news_1"}})";

// Gives an absent URL a readable form, so a failed comparison prints text and no empty optional is
// dereferenced.
std::string pushText(const platform::OptionalURL& url) {
    return url ? url->absoluteString() : "(none)";
}

std::shared_ptr<QVPushNotification> push(const char* payload) {
    return BaseObject::objectWithProperties<QVPushNotification>(json::parse(payload));
}

} // namespace

TEST(PushNotificationModels, ReadBothPartsOfAChatPush) {
    auto notification = push(kChatPush);
    ASSERT_TRUE(notification->systemPayload);
    // Binding the reference is only valid after the ASSERT above, which leaves the test if the
    // part is null.
    const auto& aps = *notification->systemPayload;
    EXPECT_EQ(aps.alert, "Ann: Hello");
    EXPECT_EQ(aps.badge, 4u);
    EXPECT_EQ(aps.sound, "default");
    EXPECT_TRUE(aps.contentAvailable);
    EXPECT_EQ(aps.category, "discuss");
    EXPECT_EQ(aps.chatID, "chat_1");
    // Within `aps`, `description` holds the chat's display name, so the general objectDescription
    // stays empty.
    EXPECT_EQ(aps.chatDisplayName, "Deal team");
    EXPECT_EQ(aps.objectDescription, std::nullopt);
    EXPECT_EQ(aps.recipientProfileID, "prof_a");
    ASSERT_TRUE(aps.chatMessage);
    EXPECT_EQ(aps.chatMessage->text, "Hello");
    EXPECT_EQ(aps.chatMessage->sender->name, "Ann");
    // The payload gives neither a type nor a status for the message; inbound and sending are what
    // it ends up with when both are left out.
    EXPECT_EQ(aps.chatMessage->messageType, QVChatMessageTypeInbound);
    EXPECT_EQ(aps.chatMessage->messageStatus, QVChatMessageStatusSending);

    ASSERT_TRUE(notification->appPayload);
    const auto& data = *notification->appPayload;
    EXPECT_EQ(pushText(data.url), "quovana://chats/chat_1");
    EXPECT_FALSE(data.isActionable);
    EXPECT_EQ(pushText(data.imageURL), "https://img.example.com/ann.png");
    EXPECT_EQ(data.title, "New message");
    EXPECT_EQ(pushText(data.deeplink), "https://www.example.com/news/rates");
    // `objectID` is the key that fills the identifier in the app part.
    EXPECT_EQ(data.uniqueID, "news_1");
    EXPECT_EQ(data.type, "NEWS");
    EXPECT_EQ(pushText(data.discussDeeplink), "quovana://discuss/news_1");

    // Writing uses the same keys as reading, which is what lets the written form be parsed again
    // into an equal notification.
    auto written = notification->dictionaryRepresentation();
    EXPECT_EQ(written["data"]["iosUri"], "quovana://chats/chat_1");
    EXPECT_EQ(written["data"]["discuss_deeplink"], "quovana://discuss/news_1");
    EXPECT_TRUE(
        BaseObject::objectWithProperties<QVPushNotification>(written)->isEqual(*notification));
}

TEST(PushNotificationModels, WhatDecidesWhereATapLeads) {
    struct Case {
        const char* payload;
        bool hasSystemPayload;
        bool hasAppPayload;
        bool isActionable;
        // Optional, so that an empty `chat_id`, kept as an empty string, can be told from one that
        // was never sent.
        std::optional<std::string> chatID;
    };
    // The flag is read from the key spelled `isActoinable`; the row with `isActionable` set to
    // true still gives false, as does the text "yes". A part whose value is not an object, such as
    // "alert" or [], is left null just like a missing one.
    for (const auto& c : std::vector<Case>{
             {R"({"aps": {"chat_id": "chat_1"}, "data": {"isActoinable": true}})", true, true, true,
              "chat_1"},
             {R"({"aps": {"chat_id": ""}, "data": {"deeplink": "quovana://x"}})", true, true, false,
              ""},
             {R"({"data": {"isActionable": true}})", false, true, false, std::nullopt},
             {R"({"data": {"isActoinable": "yes"}})", false, true, false, std::nullopt},
             {R"({})", false, false, false, std::nullopt},
             {R"({"aps": "alert", "data": []})", false, false, false, std::nullopt},
         }) {
        auto notification = push(c.payload);
        EXPECT_EQ(notification->systemPayload != nullptr, c.hasSystemPayload) << c.payload;
        EXPECT_EQ(notification->appPayload != nullptr, c.hasAppPayload) << c.payload;
        // Rows without an app part skip this check, so their isActionable column has no effect;
        // the same goes for chatID when the system part is null.
        if (notification->appPayload) {
            EXPECT_EQ(notification->appPayload->isActionable, c.isActionable) << c.payload;
        }
        if (notification->systemPayload) {
            EXPECT_EQ(notification->systemPayload->chatID, c.chatID) << c.payload;
        }
    }
}

TEST(PushNotificationModels, PlatformValuesOfOtherShapesCountAsAbsent) {
    // Here alert and sound are objects and message is a string, so each is dropped while the
    // system part itself is still created. The badge is unsigned: -1 becomes 0 instead of wrapping
    // round to a huge count.
    auto notification = push(R"({"aps": {"alert": {"title": "T", "body": "B"}, "badge": -1,
        "sound": {"critical": 1}, "message": "Hello"}})");
    ASSERT_TRUE(notification->systemPayload);
    EXPECT_EQ(notification->systemPayload->alert, std::nullopt);
    EXPECT_EQ(notification->systemPayload->badge, 0u);
    EXPECT_EQ(notification->systemPayload->sound, std::nullopt);
    EXPECT_FALSE(notification->systemPayload->chatMessage);
    // A badge sent as digits in a string is still read as a number.
    EXPECT_EQ(push(R"({"aps": {"badge": "12"}})")->systemPayload->badge, 12u);
}

TEST(PushNotificationModels, ListenersAreToldApartByIdentity) {
    auto first = std::make_shared<QVPushNotificationsListener>();
    auto second = std::make_shared<QVPushNotificationsListener>();
    std::shared_ptr<QVPushNotification> received;
    // The lambda holds `received` by reference, so the handler may only be called while that local
    // is alive.
    first->handler = [&](std::shared_ptr<QVPushNotification> notification) {
        received = std::move(notification);
    };
    // isEqual holds although only the first listener has a handler, so it cannot tell two
    // listeners apart; operator== can, and is the one to use for finding a particular listener.
    EXPECT_TRUE(first->isEqual(*second));
    EXPECT_FALSE(*first == *second);
    auto notification = push(kChatPush);
    first->handler(notification);
    // Comparing shared pointers checks that the handler got the very same object, not an equal
    // copy.
    EXPECT_EQ(received, notification);
}

/*
 * Checks how chats, messages, chat events and presence events are filled from server JSON and what
 * survives an archive or the object cache. Two sample payloads feed the reading tests, while
 * tables of cases cover the fields whose words, dates or lists need conversion. Many cases are
 * about input that does not fit: depending on the field it is skipped, leaves the old value in
 * place or falls back to a default.
 */
#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVPresenceEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageRecepient.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Platform/Foundation/JSON.h"
#include "tests/Classes/BusinessLogic/Cache/CacheTestFixture.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// Whole seconds since 1970 in UTC, the precision of the server dates below.
QVDate chatDate(int64_t secondsSince1970) {
    return QVDate(std::chrono::seconds(secondsSince1970));
}

// An unset list and an empty one both give an empty result, so comparisons through this helper
// cannot tell the two apart.
std::vector<std::string> texts(const std::optional<std::vector<platform::URL>>& urls) {
    std::vector<std::string> result;
    for (const auto& url : urls.value_or(std::vector<platform::URL>{}))
        result.push_back(url.absoluteString());
    return result;
}

// The object an archive of `object` rebuilds, as the object cache does.
template <class T> std::shared_ptr<T> archivedAndRead(const T& object) {
    // Dumping and parsing again limits the rebuilt object to what the stored text holds, so fields
    // outside the archive come back with their defaults.
    auto read = std::dynamic_pointer_cast<T>(
        BaseObject::objectWithArchive(json::parse(object.archivedValue().dump())));
    // A failure here is recorded but null is still returned, and the callers dereference the
    // result directly.
    EXPECT_TRUE(read);
    return read;
}

// The second image entry is not a URL and the second member has no image, so the sample covers a
// bad list element and an absent field. displayTimeMicro is a string and names the same second as
// displayTime, followed by 123456 microseconds.
const char* kChat = R"({
    "chatId": "chat_1", "displayName": "Deal team", "description": "Last line",
    "displayOrder": 4, "displayTime": "2017-03-01T10:20:30Z", "displayTimeMicro": "1488363630123456",
    "imageUrl": ["https://img.example.com/a.png", "not a url", "https://img.example.com/b.png"],
    "members": [{"profileId": "prof_a", "name": "Ann", "imageUrl": "https://img.example.com/ann.png"},
                {"profileId": "prof_b", "name": "Ben"}],
    "membersCount": 2, "lastSender": {"profileId": "prof_b", "name": "Ben"},
    "isGroupChat": true, "isOnline": false, "newMessageCount": 3,
    "recepientProfileId": "prof_b"})";

// The message has both a local_uuid and a server "id", so the test can show which of them the
// cache uses.
const char* kMessage = R"({
    "local_uuid": "6F9619FF-8B86-D011-B42D-00C04FC964FF", "chat_id": "chat_1",
    "messageText": "Hello", "id": "msg_9", "is_new": true, "sendOn": "2017-03-01T10:20:30Z",
    "messageObject": {"unique_id": "news_1", "type": "NEWS", "title": "Rates"},
    "sender": {"profileId": "prof_a", "displayName": "Ann", "pictureUrl": "https://img.example.com/ann.png"},
    "recepient": {"profileId": "prof_b", "groupChatId": "group_1", "isGroupChat": true}})";

} // namespace

// Each server key is checked on the field it fills, then the chat goes through an archive and must
// come back equal.
TEST(ChatModels, ReadAChatAndKeepItThroughAnArchive) {
    auto chat = BaseObject::objectWithProperties<QVChat>(json::parse(kChat));
    EXPECT_EQ(chat->uniqueID, "chat_1");
    EXPECT_EQ(chat->cacheUniqueID(), "chat_1");
    EXPECT_EQ(chat->displayName, "Deal team");
    EXPECT_EQ(chat->chatDescription, "Last line");
    // A chat's "description" goes to chatDescription; the general objectDescription field must
    // stay unset.
    EXPECT_EQ(chat->objectDescription, std::nullopt);
    EXPECT_EQ(chat->displayOrder, 4);
    // 2017-03-01 begins at 1488326400, and 10:20:30 adds 37230 seconds, which gives 1488363630.
    EXPECT_EQ(chat->displayTime, chatDate(1'488'363'630));
    EXPECT_EQ(chat->displayTimeMicro, "1488363630123456");
    // The entry that is not a URL is dropped, and the others keep their order.
    EXPECT_EQ(texts(chat->imageURLs), (std::vector<std::string>{"https://img.example.com/a.png",
                                                                "https://img.example.com/b.png"}));
    ASSERT_TRUE(chat->members);
    ASSERT_EQ(chat->members->size(), 2u);
    EXPECT_EQ(chat->members->at(0)->uniqueID, "prof_a");
    EXPECT_EQ(chat->members->at(0)->name, "Ann");
    EXPECT_EQ(chat->members->at(0)->imageURL->absoluteString(), "https://img.example.com/ann.png");
    EXPECT_EQ(chat->membersCount, 2);
    ASSERT_TRUE(chat->lastSender);
    EXPECT_EQ(chat->lastSender->name, "Ben");
    EXPECT_TRUE(chat->isGroupChat);
    EXPECT_FALSE(chat->isOnline);
    EXPECT_EQ(chat->unreadMessagesCount, 3);
    EXPECT_EQ(chat->recepientProfileID, "prof_b");

    // isTyping is live state: it is set before archiving, is missing from the rebuilt chat, and
    // still does not make the two chats unequal.
    chat->members->at(0)->isTyping = true;
    auto read = archivedAndRead(*chat);
    EXPECT_TRUE(read->isEqual(*chat));
    EXPECT_EQ(texts(read->imageURLs), texts(chat->imageURLs));
    EXPECT_FALSE(read->members->at(0)->isTyping);
}

// An array replaces the list, skipping elements that are not strings, and an empty array clears
// it. A plain string, null or an object leaves the earlier list as it was.
TEST(ChatModels, ImageURLsComeOnlyFromAnArray) {
    struct Case {
        const char* value;
        std::vector<std::string> urls;
    };
    for (const auto& c : std::vector<Case>{
             {R"(["https://a.example.com/1", 5, "https://a.example.com/2"])",
              {"https://a.example.com/1", "https://a.example.com/2"}},
             {R"([])", {}},
             {R"("https://a.example.com/1")", {"https://kept.example.com"}},
             {R"(null)", {"https://kept.example.com"}},
             {R"({"url": "https://a.example.com/1"})", {"https://kept.example.com"}},
         }) {
        QVChat chat;
        // Starting from a URL that no payload contains makes an untouched list distinguishable
        // from one that was cleared.
        chat.imageURLs = std::vector{*platform::URL::parse("https://kept.example.com")};
        chat.fillWithProperties(json{{"imageUrl", json::parse(c.value)}});
        EXPECT_EQ(texts(chat.imageURLs), c.urls) << c.value;
    }
}

// The match is on the whole id and is case-sensitive: a longer id that starts with the right one
// and an id with one capital letter both fail, as does an unset id.
TEST(ChatModels, TheConciergeChatIsKnownByItsExactProfileID) {
    for (const auto& [profileID, concierge] :
         std::vector<std::pair<std::optional<std::string>, bool>>{{"prof_qvconcierge", true},
                                                                  {"prof_qvconcierge2", false},
                                                                  {"prof_qvconciergE", false},
                                                                  {std::nullopt, false}}) {
        QVChat chat;
        chat.recepientProfileID = profileID;
        EXPECT_EQ(chat.isConciergeChat(), concierge) << profileID.value_or("(none)");
    }
}

// Reads a message with its nested sender, recipient and feed object, then sends it through an
// archive.
TEST(ChatModels, ReadAMessageWithItsSenderRecipientAndCard) {
    auto message = BaseObject::objectWithProperties<QVChatMessage>(json::parse(kMessage));
    EXPECT_EQ(message->localUUID, "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    // A message is cached under its local UUID, not under the server's "id", so a message needs
    // localUUID set to be found again in the cache.
    EXPECT_EQ(message->cacheUniqueID(), message->localUUID);
    EXPECT_EQ(message->uniqueID, "msg_9");
    // The "id" here is a string and fills uniqueID; the numeric objectID keeps its zero.
    EXPECT_EQ(message->objectID, 0);
    EXPECT_EQ(message->chatID, "chat_1");
    EXPECT_EQ(message->text, "Hello");
    EXPECT_TRUE(message->isNew);
    EXPECT_EQ(message->date, chatDate(1'488'363'630));
    ASSERT_TRUE(message->feedObject);
    EXPECT_EQ(message->feedObject->uniqueID, "news_1");
    ASSERT_TRUE(message->sender);
    EXPECT_EQ(message->sender->uniqueID, "prof_a");
    EXPECT_EQ(message->sender->name, "Ann");
    EXPECT_EQ(message->sender->imageURL->absoluteString(), "https://img.example.com/ann.png");
    ASSERT_TRUE(message->recepient);
    EXPECT_EQ(message->recepient->profileID, "prof_b");
    EXPECT_EQ(message->recepient->groupChatID, "group_1");
    EXPECT_TRUE(message->recepient->isGroupChat);
    // Without the factory a server message keeps type inbound and status sending.
    EXPECT_EQ(message->messageType, QVChatMessageTypeInbound);
    EXPECT_EQ(message->messageStatus, QVChatMessageStatusSending);

    // appendedObjectID is not part of the archive, and equality ignores it, so the rebuilt message
    // is equal although the field is gone.
    message->appendedObjectID = "news_1";
    auto read = archivedAndRead(*message);
    EXPECT_TRUE(read->isEqual(*message));
    EXPECT_EQ(read->appendedObjectID, std::nullopt);
}

// The date must have the exact form of the first case. A fraction of a second is refused, and so
// is +00:00, although it means the same instant as Z. A refused text leaves the date unset and the
// rest of the message is still built.
TEST(ChatModels, ServerDatesNeedTheLiteralZAndNoFraction) {
    struct Case {
        const char* sendOn;
        std::optional<QVDate> date;
    };
    for (const auto& c : std::vector<Case>{{"2017-03-01T10:20:30Z", chatDate(1'488'363'630)},
                                           {"2017-03-01T10:20:30.123Z", std::nullopt},
                                           {"2017-03-01T10:20:30+00:00", std::nullopt},
                                           {"yesterday", std::nullopt}}) {
        auto message = BaseObject::objectWithProperties<QVChatMessage>(json{{"sendOn", c.sendOn}});
        EXPECT_EQ(message->date, c.date) << c.sendOn;
    }
}

// A known word sets the field and null resets it, to inbound for the type and sent for the status.
// An unknown word or a number changes nothing, even a number such as 2 or 0 that might look like a
// constant's value.
TEST(ChatModels, MessageTypeAndStatusWordTables) {
    struct Case {
        json type;
        json status;
        int32_t messageType;
        int32_t messageStatus;
    };
    // Fields start at outbound (1) and error (2), so an unchanged field shows.
    for (const auto& c : std::vector<Case>{
             {"inbound", "sending", QVChatMessageTypeInbound, QVChatMessageStatusSending},
             {"outbound", "sent", QVChatMessageTypeOutbound, QVChatMessageStatusSent},
             {"groupInbound", "error", QVChatMessageTypeGroupInbound, QVChatMessageStatusError},
             {nullptr, nullptr, QVChatMessageTypeInbound, QVChatMessageStatusSent},
             {"sideways", "lost", QVChatMessageTypeOutbound, QVChatMessageStatusError},
             {2, 0, QVChatMessageTypeOutbound, QVChatMessageStatusError},
         }) {
        QVChatMessage message;
        message.messageType = QVChatMessageTypeOutbound;
        message.messageStatus = QVChatMessageStatusError;
        // Null and absent differ for the status: an explicit null gives sent, while a message read
        // without the key keeps the initial sending, as the earlier reading test shows.
        message.fillWithProperties(
            json{{"local_message_type", c.type}, {"local_message_status", c.status}});
        EXPECT_EQ(message.messageType, c.messageType) << c.type << " " << c.status;
        EXPECT_EQ(message.messageStatus, c.messageStatus) << c.type << " " << c.status;
    }
}

// Direction and status must survive the object cache, since they are stored as words and a word
// missing from the tables would come back as something else.
TEST_F(CacheTest, ACachedMessageKeepsItsTypeAndStatus) {
    struct Case {
        int32_t type;
        int32_t status;
    };
    int index = 0;
    for (const auto& c :
         std::vector<Case>{{QVChatMessageTypeOutbound, QVChatMessageStatusSending},
                           {QVChatMessageTypeOutbound, QVChatMessageStatusSent},
                           {QVChatMessageTypeOutbound, QVChatMessageStatusError},
                           {QVChatMessageTypeInbound, QVChatMessageStatusSent},
                           {QVChatMessageTypeGroupInbound, QVChatMessageStatusSent}}) {
        auto message = std::make_shared<QVChatMessage>();
        // A separate UUID per case keeps the entries apart: the first case is stored as
        // QVChatMessage_uuid-0, the next as QVChatMessage_uuid-1.
        message->localUUID = "uuid-" + std::to_string(index++);
        message->messageType = c.type;
        message->messageStatus = c.status;
        QVBaseObjectCache::cacheObject(message);
        // The key is built from the message, so it has to be taken before the pointer is released
        // below.
        auto key = QVBaseObjectCache::cacheKey(*message);
        EXPECT_EQ(key, "QVChatMessage_" + *message->localUUID);
        // Gives up the test's own reference first, so the lookup cannot depend on the test keeping
        // the message alive.
        message.reset();

        auto read = std::dynamic_pointer_cast<QVChatMessage>(
            QVBaseObjectCache::cachedObjectWithCacheKey(key));
        ASSERT_TRUE(read) << key;
        EXPECT_EQ(read->messageType, c.type) << key;
        EXPECT_EQ(read->messageStatus, c.status) << key;
    }
}

// Reads one full event, then runs the type words through a table.
TEST(ChatModels, ReadAnEventAndItsWordTable) {
    auto event = BaseObject::objectWithProperties<QVChatEvent>(json::parse(R"({
        "id": "ev_1", "chat_id": "chat_1", "type": "USERS_JOINED", "from": "prof_a",
        "message_id": "msg_9", "sent": "2017-03-01T10:20:30Z", "changed_title": "New title",
        "title": "Ann added Ben", "members": [{"profileId": "prof_b", "name": "Ben"}],
        "profile_ids": ["prof_b", 7, "prof_c"]})"));
    EXPECT_EQ(event->uniqueID, "ev_1");
    EXPECT_EQ(event->cacheUniqueID(), "ev_1");
    EXPECT_EQ(event->chatID, "chat_1");
    EXPECT_EQ(event->eventType, QVChatEventTypeUserJoined);
    // The "type" word is turned into eventType; the event's own type field stays unset.
    EXPECT_EQ(event->type, std::nullopt);
    EXPECT_EQ(event->fromUserID, "prof_a");
    EXPECT_EQ(event->messageID, "msg_9");
    EXPECT_EQ(event->date, chatDate(1'488'363'630));
    EXPECT_EQ(event->chatTitle, "New title");
    EXPECT_EQ(event->title, "Ann added Ben");
    ASSERT_TRUE(event->joinedMembers);
    ASSERT_EQ(event->joinedMembers->size(), 1u);
    EXPECT_EQ(event->joinedMembers->front()->name, "Ben");
    // The number 7 among the profile ids is skipped, and the strings around it are kept in order.
    EXPECT_EQ(event->profileIDs, (std::vector<std::string>{"prof_b", "prof_c"}));
    EXPECT_TRUE(archivedAndRead(*event)->isEqual(*event));

    // USER_JOINED and USERS_JOINED share one event type. Unknown words, lower-case spellings and
    // null fall back to typing, so a new server word shows as typing until it is added to the
    // table.
    for (const auto& [word, eventType] : std::vector<std::pair<json, int64_t>>{
             {"TYPING", QVChatEventTypeTyping},
             {"DELIVERED", QVChatEventTypeDelivered},
             {"READ", QVChatEventTypeRead},
             {"USER_JOINED", QVChatEventTypeUserJoined},
             {"USERS_JOINED", QVChatEventTypeUserJoined},
             {"USER_REMOVED", QVChatEventTypeUserRemoved},
             {"TITLE_CHANGED", QVChatEventTypeTitleChanged},
             {"PINNED", QVChatEventTypeTyping},
             {"read", QVChatEventTypeTyping},
             {nullptr, QVChatEventTypeTyping},
         }) {
        auto read = BaseObject::objectWithProperties<QVChatEvent>(json{{"type", word}});
        EXPECT_EQ(read->eventType, eventType) << word;
    }
}

// The user id is the part of "uuid" before the first dash, or the whole text if there is none:
// "prof_a-device-2" gives "prof_a". A leading dash gives an empty id, not an unset one, while a
// number leaves it unset.
TEST(ChatModels, APresenceEventNamesTheMemberBeforeTheFirstDash) {
    struct Case {
        json uuid;
        json word;
        std::optional<std::string> userID;
        int64_t eventType;
    };
    for (const auto& c : std::vector<Case>{
             {"prof_a-3F2504E0", "leave", "prof_a", QVPresenceEventTypeLeave},
             {"prof_a", "timeout", "prof_a", QVPresenceEventTypeTimeout},
             {"prof_a-device-2", "join", "prof_a", QVPresenceEventTypeJoin},
             {"-device", "leave", "", QVPresenceEventTypeLeave},
             {"prof_a-1", "state-change", "prof_a", QVPresenceEventTypeJoin},
             {42, "interval", std::nullopt, QVPresenceEventTypeJoin},
         }) {
        auto event = BaseObject::objectWithProperties<QVPresenceEvent>(
            json{{"uuid", c.uuid}, {"presenceEvent", c.word}});
        EXPECT_EQ(event->userID, c.userID) << c.uuid;
        // Words other than leave and timeout, such as "state-change" and "interval", end up as
        // join.
        EXPECT_EQ(event->eventType, c.eventType) << c.word;
    }
}

// One payload serves four classes and gives the keys tried here a value of an unexpected type.
// Comparing with the dictionary of a default-built object shows that no such value was stored or
// altered a field on its way in.
TEST(ChatModels, ValuesOfTheWrongTypeCountAsAbsent) {
    const char* wrong = R"({"chatId": 5, "displayName": [], "displayOrder": "many",
        "displayTime": 1488363630, "members": "ann", "lastSender": ["ben"], "isGroupChat": {},
        "newMessageCount": null, "local_uuid": false, "messageObject": "news_1", "sender": 3,
        "sendOn": {}, "local_message_type": 1, "type": ["READ"], "profile_ids": "prof_b",
        "uuid": null, "presenceEvent": 1})";
    auto properties = json::parse(wrong);
    EXPECT_EQ(BaseObject::objectWithProperties<QVChat>(properties)->dictionaryRepresentation(),
              QVChat().dictionaryRepresentation());
    EXPECT_EQ(
        BaseObject::objectWithProperties<QVChatMessage>(properties)->dictionaryRepresentation(),
        QVChatMessage().dictionaryRepresentation());
    EXPECT_EQ(BaseObject::objectWithProperties<QVChatEvent>(properties)->dictionaryRepresentation(),
              QVChatEvent().dictionaryRepresentation());
    EXPECT_EQ(
        BaseObject::objectWithProperties<QVPresenceEvent>(properties)->dictionaryRepresentation(),
        QVPresenceEvent().dictionaryRepresentation());

    // A top level that is not an object is a different matter from a bad field: no chat is built
    // at all, and the error argument is filled in.
    std::optional<QVError> error;
    EXPECT_EQ(BaseObject::objectWithProperties<QVChat>(json::parse("[1, 2]"), error), nullptr);
    EXPECT_TRUE(error);
}

/*
 * Sends the client's own chat, profile and notification requests to the server under test and maps
 * the answers back through the client's models, so a test fails if either side of the contract
 * moves. Members sign in by index, and the fixture's publisher keeps what was sent to the realtime
 * channels for tests to inspect. The first test is one ordered scenario whose rows pass ids on
 * through captured strings. Later tests check publications, resends, paging, cards and removal
 * notices; some skip the client stack and call raw paths or the chat service directly.
 */
#include "Classes/BusinessLogic/Factories/QVChatMessagesFactory.h"
#include "Classes/BusinessLogic/Factories/QVNotificationsFactory.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubChannel.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVAddUsersToGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatHistoryRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVCreateChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVCreateGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVMessengerConfigurationRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVRemoveUserFromGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatFocusRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatMessageEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatMessageRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVUpdateTitleForGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVUnreadNotificationsCountRequest.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/Messaging/ChannelNames.h"
#include "tests/Server/EndpointTable.h"
#include "tests/Server/ServerTestFixture.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>

namespace qvtest {
namespace {

using MessengerEndpoints = ServerTestFixture;

// The history page as the chat service reads it: oldest first.
std::vector<std::shared_ptr<QVBaseObject>> historyOf(const nlohmann::json& answer,
                                                     const std::string& profileID) {
    // The profile id sets whose view is mapped: one payload gives an outbound message for its
    // sender and an inbound one for the other member. The lookup is on const json, so the key must
    // be present; callers pass a history answer or build an object around a messages array.
    return QVChatMessagesFactory::chatMessagesFromObjectsCurrentUserID(answer["messages"],
                                                                       profileID);
}

// The rows only work in table order: the group is created, gains a member, is renamed, loses that
// member and gets a message before its history is read. Moving a row changes the ids, event list
// or title that later rows expect.
TEST_F(MessengerEndpoints, ChatRowsAnswerWhatTheirCallersRead) {
    auto client = signedIn(0);
    std::string me = member(0).profileID;
    std::string caspian = member(1).profileID;
    std::string odalys = member(2).profileID;
    std::string bertil = member(3).profileID;
    std::string groupID;
    std::string messageID;
    // Captures groupID by reference because it is still empty while the table is being built. The
    // creation row fills it, and each later use reads the value at the moment its request is made.
    auto inGroup = [&](auto& components) { components.uniqueID = groupID; };
    // A case is a label, a builder that takes the client stack and, where the body matters, a
    // check of the answer. Builders wrapped in an outer lambda put off making the request until
    // their row runs, when ids from earlier rows are known.
    const std::vector<EndpointCase> cases = {
        {"QVChatsRequest", row<QVChatsRequest>([](auto& p) { p.limit = 50; }),
         [&](const nlohmann::json& answer, const Outcome&) {
             // A failed ASSERT returns from this lambda only, not from the test body, so it guards
             // the lines below it in this check and nothing more.
             ASSERT_GE(answer["chats"].size(), 5u);
             bool concierge = false;
             for (const auto& json : answer["chats"]) {
                 auto chat = mapped<QVChat>(json);
                 // Tests that the three fields are set, not what they hold.
                 EXPECT_TRUE(chat->uniqueID && chat->displayName && chat->displayTimeMicro);
                 EXPECT_FALSE(listOf(chat->members).empty());
                 // Gathered with "or" because the concierge chat may stand at any position in the
                 // list.
                 concierge = concierge || chat->isConciergeChat();
             }
             EXPECT_TRUE(concierge);
             // Relies on sample data that leaves this member with unread messages; get throws if
             // the value is not a number.
             EXPECT_GT(answer["newMessages"].get<int64_t>(), 0);
         }},
        {"QVMessengerConfigurationRequest", row<QVMessengerConfigurationRequest>(),
         [&](const nlohmann::json& answer, const Outcome&) {
             auto configuration = mapped<QVMessengerConfiguration>(answer);
             ASSERT_TRUE(configuration->uuid);
             // Only the prefix is fixed: for a profile id "p1" the value must begin with "p1-",
             // and what follows the dash is left open.
             EXPECT_TRUE(configuration->uuid->starts_with(me + "-"));
             EXPECT_TRUE(configuration->subscribeKey && configuration->apiKey);
             EXPECT_EQ(configuration->typingInterval, 3.0);
             // A set makes the check independent of channel order. A channel without a name would
             // add an empty string and fail the comparison.
             std::set<std::string> names;
             for (const auto& channel : listOf(configuration->pubNubChannels))
                 names.insert(channel->name.value_or(""));
             EXPECT_EQ(names,
                       (std::set<std::string>{"messages", "presence", "status", "notifications"}));
             // The session's key reads exactly the member's own four names.
             std::vector<std::string> identifiers;
             // The grant is stated in terms of uniqueID, the channel's identifier, and not the
             // short name compared above.
             for (const auto& channel : listOf(configuration->pubNubChannels))
                 identifiers.push_back(channel->uniqueID.value_or(""));
             // The vectors are compared position by position, so the identifiers are put in
             // ascending order to match the grant. Equality fails both on a channel the key cannot
             // read and on one it reads beyond these.
             std::sort(identifiers.begin(), identifiers.end());
             EXPECT_EQ(publisher->grantOf(*configuration->apiKey), identifiers);
         }},
        {"QVCreateChatRequest of an existing chat",
         row<QVCreateChatRequest>([&](auto& p) { p.userID = caspian; }),
         [&](const nlohmann::json& answer, const Outcome&) {
             auto chat = mapped<QVChat>(answer["chat"]);
             EXPECT_EQ(chat->recepientProfileID, caspian);
             EXPECT_FALSE(chat->isGroupChat);
         }},
        {"QVCreateGroupChatRequest", row<QVCreateGroupChatRequest>([&](auto& p) {
             p.groupTitle = "Pension roundtable";
             // The invited members travel as one comma-joined string, and the creator is not among
             // them.
             p.userIDsString = caspian + "," + odalys;
         }),
         [&](const nlohmann::json& answer, const Outcome&) {
             auto chat = mapped<QVChat>(answer["chat"]);
             EXPECT_TRUE(chat->isGroupChat);
             EXPECT_EQ(chat->displayName, "Pension roundtable");
             // Two invited members plus the creator make three.
             EXPECT_EQ(listOf(chat->members).size(), 3u);
             // Every later row that addresses the group depends on this id; if it were missing,
             // they would go out with an empty one.
             groupID = chat->uniqueID.value_or("");
         }},
        {"QVAddUsersToGroupChatRequest",
         [&](ClientStack& stack) {
             return row<QVAddUsersToGroupChatRequest>(
                 [&](auto& p) { p.userIDs = std::vector<std::string>{bertil}; }, inGroup)(stack);
         },
         [&](const nlohmann::json& answer, const Outcome&) {
             // The answer lists just the members added by this call, so it holds one entry
             // although the group already had three.
             ASSERT_EQ(answer["members"].size(), 1u);
             EXPECT_EQ(mapped<QVChatMember>(answer["members"][0])->uniqueID, bertil);
             EXPECT_EQ(answer["chat_id"], groupID);
         }},
        {"QVUpdateTitleForGroupChatRequest",
         [&](ClientStack& stack) {
             return row<QVUpdateTitleForGroupChatRequest>(
                 [](auto& p) { p.title = "Pension table"; }, inGroup)(stack);
         }},
        {"QVRemoveUserFromGroupChatRequest",
         [&](ClientStack& stack) {
             // The chat and user ids go into the request's components, the second callback; NoFill
             // leaves its parameters untouched.
             return row<QVRemoveUserFromGroupChatRequest>(NoFill{}, [&](auto& c) {
                 c.chatID = groupID;
                 c.userID = bertil;
             })(stack);
         },
         [&](const nlohmann::json& answer, const Outcome&) {
             EXPECT_EQ(answer["profile_id"], bertil);
             EXPECT_EQ(answer["chat_id"], groupID);
         }},
        {"QVSendChatMessageRequest",
         [&](ClientStack& stack) {
             return row<QVSendChatMessageRequest>([&](auto& p) {
                 // The history row looks for this same local UUID, and for the object id below, to
                 // prove that both were stored with the message.
                 p.localUUID = "9F1C2B7E-0000-4000-8000-000000000001";
                 p.chatID = groupID;
                 p.message = "Shall we meet on Thursday?";
                 p.messageObjectID = "news_0001";
             })(stack);
         }},
        {"QVChatHistoryRequest",
         [&](ClientStack& stack) {
             return row<QVChatHistoryRequest>([](auto& p) { p.limit = 50; }, inGroup)(stack);
         },
         [&](const nlohmann::json& answer, const Outcome&) {
             auto history = historyOf(answer, me);
             // Four events and one message: two joins, a title change, a removal, then the text
             // sent in the row before.
             ASSERT_EQ(history.size(), 5u);
             std::vector<int64_t> events;
             // Visits indices 0 to 3 and leaves the last entry, the message, for the check below.
             // Writing i + 1 < size avoids the unsigned wrap that size - 1 would give on an empty
             // list.
             for (size_t i = 0; i + 1 < history.size(); ++i) {
                 // The factory returns events and messages mixed as base objects, so the cast is
                 // what tells them apart; a null result means the entry is of another kind.
                 auto event = std::dynamic_pointer_cast<QVChatEvent>(history[i]);
                 ASSERT_TRUE(event);
                 events.push_back(event->eventType);
             }
             // Compared as an ordered list, so the events must also come in the order in which the
             // earlier rows caused them.
             EXPECT_EQ(events, (std::vector<int64_t>{
                                   QVChatEventTypeUserJoined, QVChatEventTypeUserJoined,
                                   QVChatEventTypeTitleChanged, QVChatEventTypeUserRemoved}));
             auto message = std::dynamic_pointer_cast<QVChatMessage>(history.back());
             ASSERT_TRUE(message);
             EXPECT_EQ(message->localUUID, "9F1C2B7E-0000-4000-8000-000000000001");
             // Outbound because the page was mapped for the member who sent the message.
             EXPECT_EQ(message->messageType, QVChatMessageTypeOutbound);
             ASSERT_TRUE(message->feedObject);
             EXPECT_EQ(message->feedObject->uniqueID, "news_0001");
             // Kept for the "viewed" row below, which has to name a stored message by the server's
             // id and not by its local UUID.
             messageID = message->uniqueID.value_or("");
             // The type matters: the paging test reads this field with a string default, and such
             // a read throws if the field holds a number.
             EXPECT_TRUE(answer["last_timestamp"].is_string());
         }},
        {"QVSendChatEventRequest",
         [&](ClientStack& stack) {
             return row<QVSendChatEventRequest>(NoFill{}, [&](auto& c) {
                 c.chatID = groupID;
                 c.reportType = "typing";
             })(stack);
         }},
        {"QVSendChatMessageEventRequest",
         [&](ClientStack& stack) {
             return row<QVSendChatMessageEventRequest>(NoFill{}, [&](auto& c) {
                 c.chatID = groupID;
                 c.reportType = "viewed";
                 c.messageID = messageID;
             })(stack);
         }},
        {"QVSendChatFocusRequest",
         [&](ClientStack& stack) { return row<QVSendChatFocusRequest>(NoFill{}, inGroup)(stack); }},
        {"QVChatRequest",
         [&](ClientStack& stack) { return row<QVChatRequest>(NoFill{}, inGroup)(stack); },
         [&](const nlohmann::json& answer, const Outcome&) {
             // Shows the sum of the earlier rows: the changed title, the last message's text as
             // the description, and nothing unread for the member who wrote it.
             auto chat = mapped<QVChat>(answer["chat"]);
             EXPECT_EQ(chat->displayName, "Pension table");
             EXPECT_EQ(chat->chatDescription, "Shall we meet on Thursday?");
             EXPECT_EQ(chat->unreadMessagesCount, 0);
         }},
    };
    // The builders and checks run only now. They hold references to the locals above, so the table
    // must not outlive this function.
    runCases(*client, cases);
}

// Follows one message from send to read mark: it must reach the chat's channel in a form both
// members can map, raise the recipient's unread count by one, and produce a read event once
// viewed.
TEST_F(MessengerEndpoints, AMessageIsPublishedOnTheChatChannelAsBothMembersReadIt) {
    auto liora = signedIn(0, "liora");
    auto caspian = signedIn(1, "caspian");
    auto create = caspian->perform(
        row<QVCreateChatRequest>([&](auto& p) { p.userID = member(0).profileID; })(*caspian));
    std::string chatID = create->answer()["chat"]["chatId"].get<std::string>();
    std::string channel = server::ChannelNames::chat(chatID);
    // Both members need the chat's channel in both of their groups, messages and presence, since a
    // group is what gathers a member's chat channels; a missing entry would leave that member
    // without the chat's traffic.
    for (const auto& profileID : {member(0).profileID, member(1).profileID}) {
        EXPECT_TRUE(publisher->channelsInGroup(server::ChannelNames::messagesGroup(profileID))
                        .contains(channel));
        EXPECT_TRUE(publisher->channelsInGroup(server::ChannelNames::presenceGroup(profileID))
                        .contains(channel));
    }
    // Taken before the send because the sample data may already hold unread messages; only the
    // difference is checked later.
    auto unreadBefore = caspian->perform(row<QVUnreadNotificationsCountRequest>()(*caspian));

    auto sent = liora->perform(row<QVSendChatMessageRequest>([&](auto& p) {
        p.localUUID = "LOCAL-1";
        p.chatID = chatID;
        p.message = "Lunch on Friday?";
    })(*liora));
    ASSERT_FALSE(sent->error);

    // Caspian, away from the chat, is also pushed the message on his notifications channel.
    auto publications = publisher->publications();
    std::erase_if(publications,
                  [&](const auto& publication) { return publication.channel != channel; });
    // Guards the back() call below, which is undefined on an empty vector.
    ASSERT_FALSE(publications.empty());
    // The factory expects a page of messages, so the newest publication on this channel is wrapped
    // in an array of one.
    nlohmann::json payload = nlohmann::json::array({publications.back().message});
    auto received = std::dynamic_pointer_cast<QVChatMessage>(
        historyOf({{"messages", payload}}, member(1).profileID).front());
    ASSERT_TRUE(received);
    EXPECT_EQ(received->text, "Lunch on Friday?");
    EXPECT_EQ(received->chatID, chatID);
    EXPECT_EQ(received->messageType, QVChatMessageTypeInbound);
    ASSERT_TRUE(received->sender);
    EXPECT_EQ(received->sender->uniqueID, member(0).profileID);
    // Maps the very same payload for the sender. It turns outbound, and the local UUID has
    // survived publication, so the sender's client can match the echo to the message it sent.
    auto echoed = std::dynamic_pointer_cast<QVChatMessage>(
        historyOf({{"messages", payload}}, member(0).profileID).front());
    EXPECT_EQ(echoed->messageType, QVChatMessageTypeOutbound);
    EXPECT_EQ(echoed->localUUID, "LOCAL-1");

    auto unreadAfter = caspian->perform(row<QVUnreadNotificationsCountRequest>()(*caspian));
    // Exactly one more: a count of 7 before the send must read 8 now.
    EXPECT_EQ(unreadAfter->answer()["messages"].get<int64_t>(),
              unreadBefore->answer()["messages"].get<int64_t>() + 1);

    // Caspian reads it: the read event goes out on the same channel.
    auto history = caspian->perform(
        row<QVChatHistoryRequest>([](auto& p) { p.limit = 1; }, withID(chatID))(*caspian));
    // With a limit of 1 the page holds just the newest entry, the message sent above. It must
    // still be new here, because fetching history is not what marks it read; the "viewed" report
    // below is.
    std::string messageID = history->answer()["messages"][0]["id"].get<std::string>();
    EXPECT_TRUE(history->answer()["messages"][0]["is_new"].get<bool>());
    auto viewed = caspian->perform(row<QVSendChatMessageEventRequest>(NoFill{}, [&](auto& c) {
        c.chatID = chatID;
        c.reportType = "viewed";
        c.messageID = messageID;
    })(*caspian));
    ASSERT_FALSE(viewed->error);
    // Takes the last publication of all, without filtering by channel, so nothing else may publish
    // between the "viewed" request and this line.
    auto event =
        BaseObject::objectWithProperties<QVChatEvent>(publisher->publications().back().message);
    EXPECT_EQ(event->eventType, QVChatEventTypeRead);
    EXPECT_EQ(event->messageID, messageID);
    EXPECT_EQ(event->fromUserID, member(1).profileID);
    auto chat = caspian->perform(row<QVChatRequest>(NoFill{}, withID(chatID))(*caspian));
    EXPECT_EQ(mapped<QVChat>(chat->answer()["chat"])->unreadMessagesCount, 0);
}

// Checks that a long message of multi-byte characters is neither refused for its size nor changed
// on the way.
TEST_F(MessengerEndpoints, ALongMessageInAnyScriptGoesThrough) {
    auto liora = signedIn(0);
    auto chat = liora->perform(
        row<QVCreateChatRequest>([&](auto& p) { p.userID = member(1).profileID; })(*liora));
    std::string text;
    // Each round adds three bytes, 4,500 in all. Percent-encoding turns every byte into three
    // characters, so the form field grows to 13,500.
    for (int i = 0; i < 1500; ++i)
        text += "\xe6\xbc\xa2";
    // Form-encoded, the message is far beyond 8 KB.
    auto sent = liora->perform(row<QVSendChatMessageRequest>([&](auto& p) {
        p.localUUID = "LONG-1";
        p.chatID = chat->answer()["chat"]["chatId"].get<std::string>();
        p.message = text;
    })(*liora));
    ASSERT_FALSE(sent->error);
    // Compares the whole text, so a cut, even in the middle of a character, or a changed byte
    // shows up.
    EXPECT_EQ(sent->answer()["message"]["messageText"], text);
}

// A card goes without words; a resend of one local UUID answers the stored message and publishes
// nothing more; every message the client reads carries a local UUID.
TEST_F(MessengerEndpoints, CardsResendsAndLocalUUIDs) {
    auto liora = signedIn(0);
    auto chat = liora->perform(
        row<QVCreateChatRequest>([&](auto& p) { p.userID = member(1).profileID; })(*liora));
    const std::string chatID = chat->answer()["chat"]["chatId"].get<std::string>();
    // Fetches the publications afresh at each call, so the same lambda gives the count before and
    // after the sends.
    const auto onTheChat = [&] {
        const auto publications = publisher->publications();
        return std::count_if(publications.begin(), publications.end(),
                             [&](const auto& publication) {
                                 return publication.channel == server::ChannelNames::chat(chatID);
                             });
    };
    // Creating the chat may itself have published, hence a baseline and not an expected total.
    const auto before = onTheChat();
    // Both attempts use one local UUID. The second must succeed like the first, so a client that
    // lost the first answer can simply retry; the count below may rise by one, not two.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto sent = liora->perform(row<QVSendChatMessageRequest>([&](auto& p) {
            p.localUUID = "RESEND-1";
            p.chatID = chatID;
            p.message = "once";
        })(*liora));
        ASSERT_FALSE(sent->error);
        EXPECT_EQ(sent->answer()["message"]["local_uuid"], "RESEND-1");
    }
    EXPECT_EQ(onTheChat(), before + 1);
    auto history = liora->perform(
        row<QVChatHistoryRequest>([](auto& p) { p.limit = 50; }, withID(chatID))(*liora));
    for (const auto& entry : history->answer()["messages"]) {
        // Entries that carry a type are passed over; each of the others must have a local UUID,
        // including messages this test did not send.
        if (!entry.contains("type")) {
            EXPECT_TRUE(entry["local_uuid"].is_string()) << entry;
        }
    }

    // Sets neither text nor an object id, which the server has to refuse.
    auto wordless = liora->perform(row<QVSendChatMessageRequest>([&](auto& p) {
        p.localUUID = "CARD-1";
        p.chatID = chatID;
    })(*liora));
    EXPECT_TRUE(wordless->error) << "neither words nor a card";
    auto card = liora->perform(row<QVSendChatMessageRequest>([&](auto& p) {
        p.localUUID = "CARD-2";
        p.chatID = chatID;
        // The id of a member's profile serves as the card, so a message may carry an object and no
        // text.
        p.messageObjectID = member(2).profileID;
    })(*liora));
    ASSERT_FALSE(card->error);
    // The key has to be absent altogether; an empty string would fail.
    EXPECT_FALSE(card->answer()["message"].contains("messageText"));
}

TEST_F(MessengerEndpoints, AViewedProfileHearsOfItOnceOnItsNotificationsChannel) {
    auto liora = signedIn(0);
    std::string caspian = member(1).profileID;
    // The second view repeats the first exactly, and the count of notices below shows that it
    // added none.
    for (int view = 0; view < 2; ++view)
        ASSERT_FALSE(
            liora->perform(row<QVProfileRequest>(NoFill{}, withID(caspian))(*liora))->error);

    std::vector<nlohmann::json> notices;
    for (const auto& publication : publisher->publications())
        if (publication.channel == server::ChannelNames::notifications(caspian))
            notices.push_back(publication.message);
    // One notice for two views. The filter on the viewed member's channel keeps other publications
    // out of the count.
    ASSERT_EQ(notices.size(), 1u);
    auto list = QVNotificationsFactory::notificationsFromObjects(nlohmann::json(notices));
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(list[0]->content);
    // The notice points at the viewer, not at the profile that was viewed.
    EXPECT_EQ(list[0]->content->triggerProfileUniqueID, member(0).profileID);
    EXPECT_FALSE(list[0]->isRead);
    // The feed factory must drop the same notice, so a profile view shows among the notifications
    // and not in the feed.
    EXPECT_TRUE(
        QVNotificationsFactory::feedNotificationsFromObjects(nlohmann::json(notices)).empty());
}

// The first member's chat list fills more than one page, and the longest conversation pages back
// through 150 messages.
TEST_F(MessengerEndpoints, TheFirstMemberHasPagesOfChatsAndALongConversation) {
    // Uses raw paths with the client's token, so that the test handles the paging cursors itself.
    auto client = signedIn(0);
    auto payloadOf = [&](const std::string& path) {
        // With exceptions turned off, a body that is not JSON parses to a discarded value instead
        // of throwing here; contains is then false and that value is returned as it is.
        auto body = nlohmann::json::parse(
            send(platform::HTTPMethod::GET, path, "", client->token()).body, nullptr, false);
        return body.contains("payload") ? body["payload"] : body;
    };
    std::vector<nlohmann::json> chats;
    std::string from;
    // With full pages, 67 chats come as 50, then 17, then an empty page that ends the loop. The
    // cap of five stops the test from running forever if the cursor fails to advance.
    for (int page = 0; page < 5; ++page) {
        auto answer =
            payloadOf("messenger/list2/?limit=50" + (from.empty() ? "" : "&from=" + from));
        if (answer["chats"].empty()) break;
        for (const auto& chat : answer["chats"])
            chats.push_back(chat);
        // The next page starts from the time of the last chat collected. If the server repeated or
        // skipped a chat at the page edge, the total below would be off.
        from = chats.back().value("displayTimeMicro", "");
    }
    EXPECT_EQ(chats.size(), 67u);
    // The first page holds a one-to-one chat with every other member who has an account.
    std::set<std::string> partners;
    // Stops at 50 entries, the size of the first page, and also at the end of a shorter list.
    for (size_t index = 0; index < 50 && index < chats.size(); ++index) {
        const auto& chat = chats[index];
        const std::string partner = chat.value("recepientProfileId", "");
        // Groups and the concierge are left out, and the set counts a partner once, so ten means
        // ten different members.
        if (!chat.value("isGroupChat", false) && partner != "prof_qvconcierge")
            partners.insert(partner);
    }
    EXPECT_EQ(partners.size(), 10u);
    std::string longest;
    for (const auto& chat : chats) {
        // The chat with the second member is the long one in the sample data; it is found by
        // partner because its id is not fixed here.
        if (chat.value("recepientProfileId", "") == member(1).profileID)
            longest = chat.value("chatId", "");
    }
    ASSERT_FALSE(longest.empty());
    size_t messages = 0;
    std::string cursor;
    // 150 messages take three pages of 50, and a fourth, empty one ends the loop.
    for (int page = 0; page < 10; ++page) {
        auto answer = payloadOf("messenger/history/" + longest + "/?limit=50" +
                                (cursor.empty() ? "" : "&timestamp=" + cursor));
        if (answer["messages"].empty()) break;
        messages += answer["messages"].size();
        // If the timestamp were missing, the next request would start again at the newest page,
        // and the total would run past 150.
        cursor = answer.value("last_timestamp", "");
    }
    EXPECT_EQ(messages, 150u);
}

// The newest messages of the longest conversation share one card of every kind a chat draws, and
// a link to a chat answers that chat to its members only.
TEST_F(MessengerEndpoints, SeededCardsOfEveryKindAndChatLinksForMembersOnly) {
    auto liora = signedIn(0);
    auto bertil = signedIn(3, "bertil");
    auto payloadOf = [&](platform::HTTPMethod method, const std::string& path,
                         const std::string& body, const std::string& token) {
        auto answer = nlohmann::json::parse(send(method, path, body, token).body, nullptr, false);
        return answer.contains("payload") ? answer["payload"] : answer;
    };
    std::string longest;
    std::string from;
    // Turns pages only until the chat is found; the second loop condition saves needless requests.
    for (int page = 0; page < 5 && longest.empty(); ++page) {
        const auto chats =
            payloadOf(platform::HTTPMethod::GET,
                      "messenger/list2/?limit=50" + (from.empty() ? "" : "&from=" + from), "",
                      liora->token())["chats"];
        if (chats.empty()) break;
        for (const auto& chat : chats) {
            if (chat.value("recepientProfileId", "") == member(1).profileID)
                longest = chat.value("chatId", "");
            // Overwritten for each chat, so after the loop it holds the last one's time, the
            // cursor for the next page.
            from = chat.value("displayTimeMicro", "");
        }
    }
    ASSERT_FALSE(longest.empty());
    std::set<std::string> kinds;
    const auto history =
        payloadOf(platform::HTTPMethod::GET, "messenger/history/" + longest + "/?limit=20", "",
                  liora->token());
    for (const auto& entry : history["messages"]) {
        // Messages without a card are skipped. A card without a type adds an empty string, so the
        // comparison below fails on unknown kinds as well as on missing ones.
        if (entry.contains("messageObject")) kinds.insert(entry["messageObject"].value("type", ""));
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"NEWS", "EVENT", "JOB", "SNH", "RANKING", "PROFILE",
                                            "FIRM", "SYNDICATE"}));

    // The chat's id is posted as the link itself, and a member gets the chat back under obj.
    const auto linked =
        payloadOf(platform::HTTPMethod::POST, "data/deeplink/", "url=" + longest, liora->token());
    ASSERT_TRUE(linked.contains("obj")) << linked;
    auto chat = mapped<QVChat>(linked["obj"]);
    EXPECT_EQ(chat->uniqueID.value_or(""), longest);
    EXPECT_EQ(chat->recepientProfileID.value_or(""), member(1).profileID);
    // Uses send and not payloadOf, to search the raw body: a chatId at any depth would betray the
    // chat to someone outside it.
    const auto outsider =
        send(platform::HTTPMethod::POST, "data/deeplink/", "url=" + longest, bertil->token());
    EXPECT_NE(outsider.body.find("NOT_FOUND"), std::string::npos) << outsider.body;
    EXPECT_EQ(outsider.body.find("chatId"), std::string::npos) << outsider.body;
}

// A member's own message and his read mark land together, and a list reads a chat at one
// moment: however reads and writes interleave, no list shows his chat unread with his own
// message last (a chats page answered in between brought the unread mark back).
TEST_F(MessengerEndpoints, AChatTheMemberWroteLastIsNeverListedUnread) {
    auto& context = sampleServer->context();
    const std::string me = member(0).profileID;
    const std::string other = member(1).profileID;
    // Resolved before the thread starts, so writer and reader work on the same chat.
    const auto chat = server::ChatService(context).oneToOne(me, other);
    std::atomic<bool> done = false;
    std::thread writer([&] {
        server::ChatService service(context);
        for (int n = 0; n < 100; ++n) {
            // Every send has its own local UUID, as a repeated one would answer the stored message
            // and write nothing. In each round the other member's message makes the chat unread,
            // then the member's own must become last and clear the mark in one step.
            service.send(other, chat.chatID, "o-" + std::to_string(n), "Ping", std::nullopt);
            service.send(me, chat.chatID, "m-" + std::to_string(n), "Pong", std::nullopt);
        }
        done = true;
    });
    int reads = 0;
    int unreadAfterOwn = 0;
    while (!done) {
        const auto summary = context.chats.summary(chat, me);
        ++reads;
        // Unread messages are fine while the other member wrote last. Only the member's own
        // message as the last one, together with a count above zero, shows a list read halfway
        // through a send.
        if (summary.lastMessage && summary.lastMessage->senderID == me &&
            summary.unreadMessages > 0)
            ++unreadAfterOwn;
    }
    // No ASSERT stands between starting the thread and this join: returning early would destroy a
    // joinable std::thread, which ends the whole process.
    writer.join();
    EXPECT_EQ(unreadAfterOwn, 0) << "of " << reads << " reads";
}

// A removal's notice names who removed whom, in the group's history and on the removed member's
// own channel; one who removes himself has left.
TEST_F(MessengerEndpoints, TheRemovalNoticeNamesWhoRemovedWhom) {
    auto liora = signedIn(0, "liora");
    auto caspian = signedIn(1, "caspian");
    const std::string bertil = member(3).profileID;
    // The group is set up through the service directly, since only the removals are under test
    // here.
    const auto group = server::ChatService(sampleServer->context())
                           .createGroup(member(0).profileID, "Desk", {member(1).profileID, bertil});
    // Takes the acting client's stack, because who sends the request decides the wording: removing
    // another member and removing oneself give different notices.
    auto removal = [&](ClientStack& stack, const std::string& removed) {
        auto answer = stack.perform(row<QVRemoveUserFromGroupChatRequest>(NoFill{}, [&](auto& c) {
            c.chatID = group.chatID;
            c.userID = removed;
        })(stack));
        EXPECT_FALSE(answer->error) << removed;
    };
    removal(*liora, bertil);
    const auto ownChannel = publisher->publications();
    // Searches from the newest publication back, so an earlier one on the same channel, such as
    // from the group's creation, is not mistaken for the removal.
    auto toBertil = std::find_if(ownChannel.rbegin(), ownChannel.rend(), [&](const auto& p) {
        return p.channel == server::ChannelNames::member(bertil);
    });
    ASSERT_NE(toBertil, ownChannel.rend()) << "no notice on the removed member's channel";
    EXPECT_EQ(BaseObject::objectWithProperties<QVChatEvent>(toBertil->message)->title,
              "Liora Vantresse removed Bertil Sandquell");
    // Here the one who acts and the one removed are the same, so the notice has to say that he
    // left.
    removal(*caspian, member(1).profileID);

    auto history = liora->perform(
        row<QVChatHistoryRequest>([](auto& p) { p.limit = 2; }, withID(group.chatID))(*liora));
    std::vector<std::string> notices;
    // The limit of 2 yields the two newest entries, mapped oldest first, so the removal comes
    // before the departure. Entries that are not events would be skipped and leave the list short.
    for (const auto& entry : historyOf(history->answer(), member(0).profileID))
        if (auto event = std::dynamic_pointer_cast<QVChatEvent>(entry))
            notices.push_back(event->title.value_or(""));
    EXPECT_EQ(notices, (std::vector<std::string>{"Liora Vantresse removed Bertil Sandquell",
                                                 "Caspian Aldermere left the group"}));
}

} // namespace
} // namespace qvtest

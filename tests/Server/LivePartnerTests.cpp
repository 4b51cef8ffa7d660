/*
 * Checks over plain HTTP requests and channel publications how the server answers for a member who
 * is away, when it stays silent, how its presence follows the member's, and which pushes a device
 * can read. LivePartners reads recorded publications back by channel and sender, while
 * LivePartnerPresence uses the same partner options with the publish/subscribe service to look at
 * who is on a channel. The partner's steps come from timers after the request was answered, so the
 * tests send first and then run the main loop until enough has been seen.
 */
#include "Platform/Net/HTTPMethod.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Messaging/LivePartner.h"
#include "Server/Messaging/PushInbox.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include "Platform/Foundation/JSON.h"

#include <algorithm>
#include <chrono>

namespace qvtest {
namespace {

using namespace std::chrono_literals;

// Parsing runs without exceptions, so an unreadable body gives a discarded value. That and any
// other non-object become an empty object, which lets callers look up keys with defaults.
nlohmann::json answerOf(const platform::HTTPResponse& response) {
    auto body = nlohmann::json::parse(response.body, nullptr, false);
    return body.is_object() ? body : nlohmann::json::object();
}

// A member writes to another who is signed in nowhere; the partner answers through the server's
// own timers, here without delays, so the steps still come in their order.
class LivePartners : public ServerTestFixture {
protected:
    // The default kind of publishing is the one traffic() depends on, since it reads what the
    // recording publisher collected.
    explicit LivePartners(Publishing publishingKind = Publishing::Recorded)
        : ServerTestFixture(publishingKind) {
        restartServer([](server::SampleServerOptions& options) {
            options.partner = {true, 0ms, 0ms, 0ms};
        });
    }

    std::string chatWith(const std::string& token, const std::string& profileID) {
        auto answer = answerOf(
            send(platform::HTTPMethod::POST, "messenger/chat/", "profile_id=" + profileID, token));
        return answer["chat"].value("chatId", "");
    }
    // The values go into the form body as they stand, so a text must not contain characters such
    // as & that separate fields. If the answer has no "message", the result is null, and
    // contains("id") on it is false.
    nlohmann::json write(const std::string& token, const std::string& chatID,
                         const std::string& localUUID, const std::string& text) {
        return answerOf(
            send(platform::HTTPMethod::POST, "messenger/publish/",
                 "identifier=" + chatID + "&local_uuid=" + localUUID + "&message=" + text,
                 token))["message"];
    }
    // What was published on the chat's channel by `from`, in order: the event's type, or the
    // message's text.
    std::vector<std::string> traffic(const std::string& chatID, const std::string& from) const {
        std::vector<std::string> seen;
        for (const auto& publication : publisher->publications()) {
            if (publication.channel != server::ChannelNames::chat(chatID)) continue;
            // Two shapes share the channel: events name their author in "from", chat messages in
            // "sender". An event becomes its type, a space and the message ID, so a read of
            // message 7 gives "READ 7", and typing, which has no ID, gives "TYPING " with the
            // space kept.
            const auto& message = publication.message;
            if (message.value("from", "") == from)
                seen.push_back(message.value("type", "") + " " + message.value("message_id", ""));
            else if (message.contains("sender") && message["sender"].value("profileId", "") == from)
                seen.push_back(message.value("messageText", ""));
        }
        return seen;
    }
    // The wait also ends when there is more than asked for, so a test that needs an exact number
    // has to check the size afterwards.
    bool waitForTraffic(const std::string& chatID, const std::string& from, size_t count) {
        return runMainLoopUntil([&] { return traffic(chatID, from).size() >= count; });
    }
};

TEST_F(LivePartners, APartnerReadsTypesAndRepliesOncePerMessage) {
    auto liora = signedIn(0);
    const std::string caspian = member(1).profileID;
    const std::string chatID = chatWith(liora->token(), caspian);
    ASSERT_FALSE(chatID.empty());

    const auto first = write(liora->token(), chatID, "L-1", "Lunch on Thursday?");
    ASSERT_TRUE(first.contains("id"));
    // Three entries make up one full answer: the read event, the typing event and the reply's
    // text.
    ASSERT_TRUE(waitForTraffic(chatID, caspian, 3));
    auto seen = traffic(chatID, caspian);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "READ " + first["id"].get<std::string>());
    EXPECT_EQ(seen[1], "TYPING ");
    EXPECT_FALSE(seen[2].empty());

    // A resend of the first is answered with the stored message and sets off nothing; the next
    // message is answered after it, so nothing of the resend can still be on its way.
    write(liora->token(), chatID, "L-1", "Lunch on Thursday?");
    const auto second = write(liora->token(), chatID, "L-2", "Or Friday.");
    ASSERT_TRUE(waitForTraffic(chatID, caspian, 6));
    seen = traffic(chatID, caspian);
    ASSERT_EQ(seen.size(), 6u);
    // This is the check that exposes an answered resend. Its three entries would take places 3 to
    // 5, the wait for six would be satisfied by them, and the ID found here would be that of the
    // first message instead of the second.
    EXPECT_EQ(seen[3], "READ " + second["id"].get<std::string>());

    // The replies are stored, each once.
    auto history = answerOf(send(platform::HTTPMethod::GET,
                                 "messenger/history/" + chatID + "/?limit=50", "", liora->token()));
    std::vector<std::string> replies;
    for (const auto& message : history["messages"])
        if (message["sender"].value("profileId", "") == caspian &&
            message.value("local_uuid", "").starts_with("partner-"))
            replies.push_back(message.value("messageText", ""));
    EXPECT_EQ(replies.size(), 2u);
    // The count of 1 covers two things: the stored reply was published once, and the other reply
    // has a different text, since equal texts would give 2.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), replies.front()), 1);
}

// Nobody answers for a member who is signed in (their own device does), nor in a group; the
// concierge, who never signs in, answers its chat.
TEST_F(LivePartners, OnlyMembersSignedInNowhereAnswerInOneToOneChats) {
    auto liora = signedIn(0);
    auto caspian = signedIn(1, "caspian");
    const std::string toCaspian = chatWith(liora->token(), member(1).profileID);
    write(liora->token(), toCaspian, "L-1", "Are you there?");
    auto group = answerOf(send(platform::HTTPMethod::POST, "messenger/group/",
                               "members=" + member(2).profileID, liora->token()));
    const std::string groupID = group["chat"].value("chatId", "");
    ASSERT_FALSE(groupID.empty());
    write(liora->token(), groupID, "L-2", "Hello group");

    const std::string concierge = "prof_qvconcierge";
    const std::string toConcierge = chatWith(liora->token(), concierge);
    ASSERT_FALSE(toConcierge.empty());
    // The concierge is written to last on purpose. Its three entries come from timers set after
    // the other two messages were handled, so an answer to either of those would be expected in
    // the traffic by then.
    write(liora->token(), toConcierge, "L-3", "Any events next week?");
    ASSERT_TRUE(waitForTraffic(toConcierge, concierge, 3));
    EXPECT_TRUE(traffic(toCaspian, member(1).profileID).empty());
    EXPECT_TRUE(traffic(groupID, member(2).profileID).empty());
}

// Inherits the partner options from the base constructor, but publishes through the service, whose
// joins, leaves and occupants the tests use directly.
class LivePartnerPresence : public LivePartners {
protected:
    LivePartnerPresence() : LivePartners(Publishing::Service) {}

    std::vector<std::string> occupants(const std::string& chatID) {
        return sampleServer->pubSub().occupants(server::ChannelNames::chat(chatID));
    }
    // The list is requested as the token's owner, because the same chat can be online for one
    // member and offline for the other. A chat that is not listed adds a failure; a bare false
    // would let the checks that expect offline pass without having looked at anything.
    bool isOnline(const std::string& token, const std::string& chatID) {
        auto list =
            answerOf(send(platform::HTTPMethod::GET, "messenger/list2/?limit=100", "", token));
        for (const auto& chat : list["chats"])
            if (chat.value("chatId", "") == chatID) return chat.value("isOnline", false);
        ADD_FAILURE() << "the chat is not listed";
        return false;
    }
};

// The partner is present on the chat while the member is, and the chat shows online only for
// the presence of another member.
TEST_F(LivePartnerPresence, ThePartnerFollowsTheMembersPresence) {
    auto liora = signedIn(0);
    const std::string caspian = member(1).profileID;
    const std::string chatID = chatWith(liora->token(), caspian);
    // Both presence names are a profile ID with a suffix, so the two members can be told apart
    // among the occupants.
    const std::string device = liora->profileID() + "-device";
    const std::string partner = caspian + server::LivePartner::kUUIDSuffix;
    EXPECT_FALSE(isOnline(liora->token(), chatID));

    sampleServer->pubSub().join(device, {server::ChannelNames::chat(chatID)});
    ASSERT_TRUE(runMainLoopUntil([&] {
        auto present = occupants(chatID);
        return std::find(present.begin(), present.end(), partner) != present.end();
    }));
    EXPECT_TRUE(isOnline(liora->token(), chatID));

    sampleServer->pubSub().leave(device);
    // Only Liora's device was taken off the channel, so an empty list means that the partner has
    // left as well.
    ASSERT_TRUE(runMainLoopUntil([&] { return occupants(chatID).empty(); }));
    EXPECT_FALSE(isOnline(liora->token(), chatID));

    // Once Caspian is signed in, only his own device stands for him; my presence alone never
    // makes the chat online for me.
    auto caspianDevice = signedIn(1, "caspian");
    sampleServer->pubSub().join(device, {server::ChannelNames::chat(chatID)});
    // With one device on the channel the two lists differ: Liora does not count herself, while
    // Caspian sees her.
    EXPECT_FALSE(isOnline(liora->token(), chatID));
    EXPECT_TRUE(isOnline(caspianDevice->token(), chatID));
}

// The push gateway's deliveries, read per device token: each device sees its own only.
TEST_F(LivePartnerPresence, ADeviceReadsOnlyItsOwnPushes) {
    const std::string lioraToken(64, 'a');
    const std::string caspianToken(64, 'b');
    // Signs the member in, takes the keys and the notifications channel from that member's own
    // messenger configuration, and adds the channel to the device token with that member's auth
    // key. The channel is returned so that the test can publish to it.
    auto registerDevice = [&](size_t index, const std::string& token) {
        auto client = signedIn(index, "member" + std::to_string(index));
        auto configuration =
            answerOf(send(platform::HTTPMethod::GET, "messenger/config/", "", client->token()));
        const auto& keys = configuration["keys"];
        const std::string channel = configuration["channels"].value("notifications", "");
        auto registered =
            fetch(sampleServer->origin() + "/v1/push/sub-key/" + keys.value("subscribeKey", "") +
                  "/devices/" + token + "?type=apns&add=" + channel +
                  "&auth=" + keys.value("apiKey", "") + "&uuid=" + keys.value("uuid", ""));
        EXPECT_EQ(registered.statusCode, 200) << registered.body;
        return channel;
    };
    const std::string lioraChannel = registerDevice(0, lioraToken);
    const std::string caspianChannel = registerDevice(1, caspianToken);
    auto& pubsub = sampleServer->pubSub();
    pubsub.publish(lioraChannel, {{"pn_apns", {{"aps", {{"alert", "For Liora"}}}}}});
    pubsub.publish(caspianChannel, {{"pn_apns", {{"aps", {{"alert", "For Caspian"}}}}}});
    // This message has no "pn_apns" part and must not become a push: two messages go to Liora's
    // channel, but her inbox is expected to hold one.
    pubsub.publish(lioraChannel, {{"text", "live only"}});

    auto inbox = [&](const std::string& token) {
        return fetch(sampleServer->origin() + server::PushInbox::kPath + token);
    };
    auto lioraPushes = nlohmann::json::parse(inbox(lioraToken).body)["pushes"];
    ASSERT_EQ(lioraPushes.size(), 1u);
    EXPECT_EQ(lioraPushes[0]["payload"]["aps"]["alert"], "For Liora");
    EXPECT_EQ(lioraPushes[0]["channel"], lioraChannel);
    auto caspianPushes = nlohmann::json::parse(inbox(caspianToken).body)["pushes"];
    ASSERT_EQ(caspianPushes.size(), 1u);
    EXPECT_EQ(caspianPushes[0]["payload"]["aps"]["alert"], "For Caspian");
    // A well-formed token that nobody registered gets an empty list, whereas one of 63 characters,
    // one in upper case and an empty one are answered with 404.
    EXPECT_TRUE(nlohmann::json::parse(inbox(std::string(64, 'c')).body)["pushes"].empty());
    for (const std::string& refused : {std::string(63, 'a'), std::string(64, 'A'), std::string()})
        EXPECT_EQ(inbox(refused).statusCode, 404) << refused;
}

} // namespace
} // namespace qvtest

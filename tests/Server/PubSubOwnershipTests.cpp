/*
 * Checks that a PubSub key works only for the member and the session it was issued to. Requests go
 * to the sample server as hand-built paths, which lets one member's key be combined with another's
 * uuid or device. The first test runs a table of such paths and then looks at whether the other
 * member's state was touched. The other two end a session through "logout/" and check what becomes
 * of its held poll and its push registrations, reading the server's own PubSub object where a key
 * could no longer ask.
 */
#include "Platform/Foundation/JSON.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Server/RawConnection.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

namespace qvtest {
namespace {

using platform::HTTPMethod;

class PubSubOwnership : public ServerTestFixture {
protected:
    PubSubOwnership() : ServerTestFixture(Publishing::Service) {}

    // The index becomes part of the device name, so "phone" for member 0 signs in as "phone-0" and
    // two members never share a name.
    PubSubSession pubSubMember(size_t index, const std::string& device = "member") {
        return pubSubSession(index, device + "-" + std::to_string(index));
    }

    int status(const std::string& path) { return fetch(sampleServer->origin() + path).statusCode; }
};

TEST_F(PubSubOwnership, AMemberActsOnPresenceAndPushOnlyForHimself) {
    const auto liora = pubSubMember(0);
    const auto caspian = pubSubMember(1);
    const std::string presence = "/v2/presence/sub-key/" + liora.subscribeKey;
    const std::string lioraChannel = server::ChannelNames::notifications(liora.profileID);
    const std::string caspianChannel = server::ChannelNames::notifications(caspian.profileID);
    const std::string push = "/v1/push/sub-key/" + liora.subscribeKey + "/devices/";
    // The second member first registers a phone and subscribes to his own channel. Without that
    // the refused requests below would have nothing to change, and the checks after the table
    // would prove nothing.
    ASSERT_EQ(
        status(push + "caspians-phone?type=fcm&add=" + caspianChannel + "&auth=" + caspian.authKey),
        200);
    ASSERT_EQ(status("/v2/subscribe/" + liora.subscribeKey + "/" + caspianChannel +
                     "/0?tt=0&uuid=" + caspian.uuid + "&auth=" + caspian.authKey),
              200);

    // Every path carries the first member's key, so the answer turns on whose uuid or device it
    // names: her own gives 200, the second member's gives 403. The channel does not help, since a
    // leave on her own channel is still refused when it names his uuid.
    const struct {
        std::string what;
        std::string path;
        int status;
    } cases[] = {
        {"where he is", presence + "/uuid/" + liora.uuid + "?auth=" + liora.authKey, 200},
        {"where another is", presence + "/uuid/" + caspian.uuid + "?auth=" + liora.authKey, 403},
        {"his heartbeat",
         presence + "/channel/" + lioraChannel + "/heartbeat?uuid=" + liora.uuid +
             "&auth=" + liora.authKey,
         200},
        {"another's heartbeat and state",
         presence + "/channel/" + lioraChannel + "/heartbeat?uuid=" + caspian.uuid +
             "&state=%7B%22away%22%3Atrue%7D&auth=" + liora.authKey,
         403},
        {"another's leave",
         presence + "/channel/" + lioraChannel + "/leave?uuid=" + caspian.uuid +
             "&auth=" + liora.authKey,
         403},
        {"a subscribe as another",
         "/v2/subscribe/" + liora.subscribeKey + "/" + lioraChannel +
             "/0?tt=0&uuid=" + caspian.uuid + "&auth=" + liora.authKey,
         403},
        {"another's device listed", push + "caspians-phone?type=fcm&auth=" + liora.authKey, 403},
        {"another's device changed",
         push + "caspians-phone?type=fcm&add=" + lioraChannel + "&auth=" + liora.authKey, 403},
        {"another's device emptied",
         push + "caspians-phone?type=fcm&remove=" + caspianChannel + "&auth=" + liora.authKey, 403},
        {"another's device removed", push + "caspians-phone/remove?type=fcm&auth=" + liora.authKey,
         403},
        {"his own device",
         push + "lioras-phone?type=fcm&add=" + lioraChannel + "&auth=" + liora.authKey, 200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(status(c.path), c.status) << c.what;

    // A 403 alone would not show that nothing happened. The second member must still be the sole
    // occupant of his channel, and his phone must still list that one channel, neither emptied nor
    // joined by hers.
    auto occupants = sampleServer->pubSub().occupants(caspianChannel);
    EXPECT_EQ(occupants, std::vector<std::string>{caspian.uuid});
    auto listed =
        fetch(sampleServer->origin() + push + "caspians-phone?type=fcm&auth=" + caspian.authKey);
    // A body that is not JSON parses to a discarded value instead of throwing, so it fails this
    // comparison like any wrong answer.
    EXPECT_EQ(nlohmann::json::parse(listed.body, nullptr, false),
              nlohmann::json::array({caspianChannel}));
}

TEST_F(PubSubOwnership, SigningOutEndsTheHeldPollsOfTheSessionsKeyAtOnce) {
    // The hold is far longer than the ten-second waits below, so an answer within them cannot come
    // from the hold running out.
    restartServer([](server::SampleServerOptions& options) { options.pubSubHoldSeconds = 120; });
    const auto liora = pubSubMember(0);
    const std::string channel = server::ChannelNames::notifications(liora.profileID);
    const std::string subscribe = "/v2/subscribe/" + liora.subscribeKey + "/" + channel +
                                  "/0?uuid=" + liora.uuid + "&auth=" + liora.authKey;
    // Asking with tt=0 is answered at once with a cursor; a poll from that cursor finds nothing
    // new and is held.
    auto handshake = nlohmann::json::parse(fetch(sampleServer->origin() + subscribe + "&tt=0").body,
                                           nullptr, false);
    const std::string cursor = handshake["t"].value("t", "");
    ASSERT_FALSE(cursor.empty());

    // A raw connection lets the poll stay open unanswered while this thread goes on to sign out.
    RawConnection poll(sampleServer->port());
    ASSERT_TRUE(poll.send("GET " + subscribe + "&tt=" + cursor +
                          " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    // Waits until the server has recorded the poll. Signing out earlier would test only a new
    // request with a revoked key, not one already held. The handshake is recorded with tt=0, so it
    // does not match the cursor.
    ASSERT_TRUE(runMainLoopUntil([&] {
        for (const auto& request : sampleServer->pubSub().requests())
            if (request.param("tt") == cursor) return true;
        return false;
    }));

    send(HTTPMethod::GET, "logout/", "", liora.token);
    // Published only after the sign-out: a poll that was still being served would now receive this
    // text.
    sampleServer->pubSub().publish(channel, nlohmann::json("sent after the sign-out"));
    EXPECT_EQ(poll.status(std::chrono::seconds(10)), 403);
    EXPECT_EQ(poll.readToClose(std::chrono::seconds(10)).find("after the sign-out"),
              std::string::npos);
}

// The device's own removal comes after the sign-out revoked its key, so the sign-out drops the
// push registrations of that session itself; the member's other sessions keep theirs.
TEST_F(PubSubOwnership, SigningOutDropsTheSessionsPushRegistrations) {
    // One member with two sessions, both registering the same channel. Whatever separates them
    // afterwards must therefore go by session, not by member or channel.
    const auto phone = pubSubMember(0, "phone");
    const auto tablet = pubSubMember(0, "tablet");
    ASSERT_NE(phone.authKey, tablet.authKey);
    const std::string channel = server::ChannelNames::notifications(phone.profileID);
    const std::string push = "/v1/push/sub-key/" + phone.subscribeKey + "/devices/";
    ASSERT_EQ(status(push + "phone-token?type=apns&add=" + channel + "&auth=" + phone.authKey),
              200);
    ASSERT_EQ(status(push + "tablet-token?type=apns&add=" + channel + "&auth=" + tablet.authKey),
              200);

    send(HTTPMethod::GET, "logout/", "", phone.token);
    EXPECT_EQ(status(push + "phone-token/remove?type=apns&auth=" + phone.authKey), 403);
    std::vector<std::string> tokens;
    // Read from the server itself, since the phone's key can no longer ask; only the tablet's
    // token may be left.
    for (const auto& registration : sampleServer->pubSub().pushRegistrations())
        tokens.push_back(registration.token);
    EXPECT_EQ(tokens, std::vector<std::string>{"tablet-token"});
}

} // namespace
} // namespace qvtest

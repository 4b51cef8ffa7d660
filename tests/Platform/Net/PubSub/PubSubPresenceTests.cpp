/*
 * Runs several clients against the fixture's server and checks who is announced as joining,
 * leaving or timing out, with which channel, group and occupancy, and when heartbeats go out. One
 * client usually watches with presence on, and its listener records the events, while other
 * clients or direct calls on the server cause the changes. The watcher has to be connected before
 * the others act, so that their events come after its cursor. Presence time is moved by hand with
 * the clock, whereas waits for network results run the main loop until a condition holds.
 */
#include "Platform/Foundation/Clock.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPTask.h"
#include "tests/Platform/Net/PubSub/PubSubTestFixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>

using platform::PubSubStatusCategory;
using qvserver::PubSubFault;

namespace {

class PubSubPresence : public qvtest::PubSubTestFixture {
protected:
    PubSubPresence() {
        // The server's presence time-outs follow the manual clock too.
        options.clock = [] { return platform::Clock::current()->now(); };
    }

    // A client that watches "room" and its presence events.
    std::shared_ptr<qvtest::RecordingListener> watchRoom() {
        // The watcher occupies "room" too, so with one other member the occupancy is 2, not 1. The
        // client itself isn't returned: the fixture's list of clients holds it and keeps it
        // polling.
        auto [client, listener] = makeClient(configuration("watcher"));
        client->subscribeToChannels({"room"}, true);
        // An ASSERT needs a function that returns void, so a failed connection is recorded here
        // and the test goes on with a listener that may hear nothing.
        EXPECT_TRUE(waitForConnected(*listener));
        return listener;
    }

    // Looks through everything the listener has recorded so far, so an event heard earlier
    // satisfies the wait at once. A second "join" of the same uuid therefore can't be awaited this
    // way; use a new uuid or ask the server for its occupants.
    bool waitForEvent(const qvtest::RecordingListener& listener, const std::string& event,
                      const std::string& uuid) {
        return qvtest::runMainLoopUntil([&] { return find(listener, event, uuid) != nullptr; });
    }

    // Returns the first match, or null when there is none. The pointer leads into the listener's
    // own list and not to a copy, so read it before the main loop runs again and can add events.
    static const platform::PubSubPresenceEvent* find(const qvtest::RecordingListener& listener,
                                                     const std::string& event,
                                                     const std::string& uuid) {
        for (const auto& presence : listener.presenceEvents)
            if (presence.event == event && presence.uuid == uuid) return &presence;
        return nullptr;
    }
};

TEST_F(PubSubPresence, JoinAndLeaveReachTheWatchers) {
    auto watcher = watchRoom();
    auto [member, memberListener] = makeClient(configuration("member-42-ipad"));
    member->subscribeToChannels({"room"}, false);
    ASSERT_TRUE(waitForEvent(*watcher, "join", "member-42-ipad"));
    const auto* join = find(*watcher, "join", "member-42-ipad");
    EXPECT_EQ(join->channel, "room");
    EXPECT_EQ(join->subscription, "room");
    // The watcher and the member make 2; after the member's leave the watcher alone makes 1.
    EXPECT_EQ(join->occupancy, 2);
    EXPECT_FALSE(join->timetoken.empty());

    member->unsubscribeFromChannels({"room"}, false);
    ASSERT_TRUE(waitForEvent(*watcher, "leave", "member-42-ipad"));
    EXPECT_EQ(find(*watcher, "leave", "member-42-ipad")->occupancy, 1);
    // Presence events travel the same subscription as messages, so this checks that they were
    // sorted into their own list and not handed on as messages too.
    EXPECT_TRUE(watcher->messages.empty());
}

TEST_F(PubSubPresence, TimeoutsComeFromTheServerAndFromItsClock) {
    auto watcher = watchRoom();
    auto [member, memberListener] = makeClient(configuration("member-7"));
    member->subscribeToChannels({"room"}, false);
    ASSERT_TRUE(waitForEvent(*watcher, "join", "member-7"));
    // Forces the time-out on the server without moving the clock. The member's client keeps
    // running, so it can turn up among the occupants again later in the test.
    server->timeOut("member-7");
    ASSERT_TRUE(waitForEvent(*watcher, "timeout", "member-7"));

    // A client seen once, with a 30 s presence time-out, and never again.
    auto config = configuration("member-8");
    config.presenceHeartbeatValue = 30;
    config.presenceHeartbeatInterval = 10;
    auto [once, onceListener] = makeClient(config);
    once->subscribeToChannels({"room"}, false);
    ASSERT_TRUE(waitForEvent(*watcher, "join", "member-8"));
    once->unsubscribeFromAll();
    // Waits for the client's own side of the leave before the watcher's, so that the new
    // subscription below starts from a finished disconnect.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return !onceListener->statusesOf(PubSubStatusCategory::Disconnected).empty(); }));
    ASSERT_TRUE(waitForEvent(*watcher, "leave", "member-8"));
    once->subscribeToChannels({"room"}, false);
    // Asks the server and not the watcher, because the first "join" of member-8 is still on record
    // and would end a wait for the second one at once. The three are the watcher, member-7, which
    // is back after its forced time-out, and member-8.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server->occupants("room").size() == 3; }));
    // Both the fixture's reference and the local one must go for the client to be destroyed. Left
    // alive, it would send heartbeats every 10 s and renew its presence during the 29 s below, and
    // the time-out would not come.
    clients.erase(std::find(clients.begin(), clients.end(), once));
    once.reset();

    // 29 s is still within the 30 s time-out, so all three stay. Two more make 31 s, which is past
    // it. Expiry is asked for explicitly after each step, so the result doesn't hang on a timer of
    // the server.
    clock.advance(29);
    server->expirePresence();
    EXPECT_EQ(server->occupants("room").size(), 3u);
    clock.advance(2);
    server->expirePresence();
    ASSERT_TRUE(waitForEvent(*watcher, "timeout", "member-8"));
}

// As a session ends: its key first, so no later request of the client joins again, then the leave.
TEST_F(PubSubPresence, AClientWhoseKeyIsRevokedCanBeMadeToLeaveEverywhere) {
    // The watcher has a full key of its own, so revoking the member's grant later leaves the
    // watcher connected and able to hear the leave.
    server->setAuthKeys({"watcher-key"});
    server->grant("member-key", {{"room", "hall"}, {}});
    auto watcherConfiguration = configuration("watcher");
    watcherConfiguration.authKey = "watcher-key";
    auto [watcherClient, watcher] = makeClient(watcherConfiguration);
    watcherClient->subscribeToChannels({"room"}, true);
    ASSERT_TRUE(waitForConnected(*watcher));
    auto memberConfiguration = configuration("member-5");
    memberConfiguration.authKey = "member-key";
    auto [member, memberListener] = makeClient(memberConfiguration);
    member->subscribeToChannels({"room", "hall"}, false);
    ASSERT_TRUE(waitForEvent(*watcher, "join", "member-5"));
    // The watcher isn't subscribed to "hall", so that join can only be seen by asking the server.
    // Both joins must be in place first, or the leave would have nothing to undo in "hall".
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server->occupants("hall").size() == 1; }));

    server->revoke("member-key");
    server->leave("member-5");
    ASSERT_TRUE(waitForEvent(*watcher, "leave", "member-5"));
    EXPECT_EQ(find(*watcher, "leave", "member-5")->occupancy, 1);
    // The find returns null here: the member's going is announced as a leave and not as a
    // time-out.
    EXPECT_FALSE(find(*watcher, "timeout", "member-5"));
    EXPECT_EQ(server->occupants("room"), std::vector<std::string>{"watcher"});
    EXPECT_TRUE(server->occupants("hall").empty());
}

TEST_F(PubSubPresence, HeartbeatsFollowTheIntervalOnTheClock) {
    auto config = configuration("member-9");
    // The two values differ so that the request shows which one it carries: the time-out of 30 is
    // sent to the server, while the interval of 15 only sets the client's pace.
    config.presenceHeartbeatValue = 30;
    config.presenceHeartbeatInterval = 15;
    auto [client, listener] = makeClient(config);
    client->subscribeToChannels({"room"}, true);
    client->subscribeToChannelGroups({"cg"}, false);
    ASSERT_TRUE(waitForConnected(*listener));
    const std::string heartbeats = "/v2/presence/sub-key/sub-c-test/channel/room/heartbeat";

    // 14.9 s is just short of the interval and brings no request; the next 0.1 s completes the 15
    // s and brings the first.
    clock.advance(14.9);
    EXPECT_TRUE(requestsTo(heartbeats).empty());
    clock.advance(0.1);
    ASSERT_TRUE(waitForRequests(heartbeats, 1));
    auto beat = requestsTo(heartbeats).front();
    EXPECT_EQ(beat.param("heartbeat"), "30");
    EXPECT_EQ(beat.param("channel-group"), "cg");
    EXPECT_EQ(beat.param("uuid"), "member-9");

    // Only failures are reported by default.
    server->scriptFault(heartbeats, PubSubFault{PubSubFault::Kind::Answer, 500, {}});
    clock.advance(15);
    // The second heartbeat, at 30 s, takes the scripted 500. Its status must arrive before the
    // clock moves on, so that the third, at 45 s, is sent after a failure that the client has
    // already seen.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        for (const auto& status : listener->statuses)
            if (status.operation == platform::PubSubOperation::Heartbeat) return true;
        return false;
    }));
    clock.advance(15);
    ASSERT_TRUE(waitForRequests(heartbeats, 3));
    size_t reported = 0;
    for (const auto& status : listener->statuses)
        if (status.operation == platform::PubSubOperation::Heartbeat) {
            ++reported;
            EXPECT_TRUE(status.isError);
            EXPECT_EQ(status.statusCode, 500);
            EXPECT_EQ(status.affectedChannels, std::vector<std::string>{"room"});
        }
    // Three heartbeats were sent and one failed, so one status is expected. The third request also
    // shows that a failure doesn't end the heartbeats.
    EXPECT_EQ(reported, 1u);
}

// The service takes a handshake, and so the client's join, while the client is already changing
// its names: its join, and whatever answers the join, come after the cursor of that handshake.
// Another handshake's cursor would come after them all.
TEST_F(PubSubPresence, AClientThatSubscribesAgainDuringItsHandshakeHearsItsOwnJoin) {
    auto [client, listener] = makeClient(configuration("member-1"));
    const std::string fence = "/v1/channel-registration/sub-key/sub-c-test/channel-group/fence";
    std::promise<void> fenced;
    auto released = fenced.get_future().share();
    // The observer runs while this thread waits in the main loop, hence the atomic. It holds its
    // state by value, so that a failed ASSERT, which returns before the observer is cleared,
    // leaves it no dangling reference.
    auto changed = std::make_shared<std::atomic<bool>>(false);
    // The handshake's answer waits until the change of names is in the client's hands: its queue
    // has taken the change once a request asked for after it reaches the server.
    server->setPresenceObserver(
        [client = client, released, changed](const qvserver::PubSubPresenceChange& change) {
            // The flag is exchanged only once uuid and channel match, so other changes don't use
            // it up. The first match finds false and goes on; later ones, such as a repeated join,
            // find true and return without blocking.
            if (change.uuid != "member-1" || change.channel != "room" || changed->exchange(true))
                return;
            client->subscribeToChannels({"lobby"}, false);
            client->channelsForGroup("fence", [](auto&&...) {});
            // The wait is bounded, so a test that fails before releasing the handshake can't hang
            // the server.
            released.wait_for(std::chrono::duration<double>(qvtest::kWaitSeconds));
        });
    client->subscribeToChannels({"room"}, true);
    ASSERT_TRUE(waitForRequests(fence, 1)) << "the handshake did not reach the server";
    fenced.set_value();

    EXPECT_TRUE(waitForEvent(*listener, "join", "member-1"))
        << listener->presenceEvents.size() << " presence events heard";
    // A request with tt=0 is a handshake. A second one would fetch a newer cursor and skip the
    // join, so exactly one may have been sent, although the names changed while it was under way.
    const auto handshakes = requestsTo("/v2/subscribe/");
    EXPECT_EQ(std::count_if(handshakes.begin(), handshakes.end(),
                            [](const auto& request) { return request.param("tt") == "0"; }),
              1);
    // The observer holds a reference to the client, which is released here while the server still
    // exists.
    server->setPresenceObserver(nullptr);
}

TEST_F(PubSubPresence, GroupPresenceNamesTheMemberChannelAndTheGroup) {
    server->addChannelsToGroup("cg-rooms", {"room.1", "room.2"});
    auto [watcher, listener] = makeClient(configuration("watcher"));
    watcher->subscribeToChannelGroups({"cg-rooms"}, true);
    ASSERT_TRUE(waitForConnected(*listener));
    ASSERT_TRUE(waitForEvent(*listener, "join", "watcher"));
    auto [member, memberListener] = makeClient(configuration("member-3"));
    // The member subscribes to the channel itself and not through the group. The watcher still
    // hears it, with the member channel as the event's channel and its own group as the
    // subscription.
    member->subscribeToChannels({"room.2"}, false);
    ASSERT_TRUE(waitForEvent(*listener, "join", "member-3"));
    const auto* join = find(*listener, "join", "member-3");
    EXPECT_EQ(join->channel, "room.2");
    EXPECT_EQ(join->subscription, "cg-rooms");
}

// A member present on a chat through a group of their own (each member's "messages" and
// "presence" groups hold their chats) leaves it, as heard through another member's group.
TEST_F(PubSubPresence, LeavingAGroupLeavesItsChannelsForTheOtherGroupsWatchers) {
    server->addChannelsToGroup("cg-watched", {"chat.1"});
    auto [watcher, listener] = makeClient(configuration("watcher"));
    watcher->subscribeToChannelGroups({"cg-watched"}, true);
    ASSERT_TRUE(waitForConnected(*listener));
    // Three ways to leave a group: without presence, with presence, and by dropping all
    // subscriptions at once. Each case has its own uuid because the watcher's record grows through
    // the loop, and a reused one would match an earlier event.
    const struct {
        const char* uuid;
        bool withPresence;
        std::function<void(platform::PubSubClient&, const std::string& group)> leave;
    } cases[] = {
        {"member-11", false,
         [](auto& client, const auto& group) {
             client.unsubscribeFromChannelGroups({group}, false);
         }},
        {"member-12", true,
         [](auto& client, const auto& group) {
             client.unsubscribeFromChannelGroups({group}, true);
         }},
        {"member-13", true, [](auto& client, const auto&) { client.unsubscribeFromAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uuid);
        const std::string group = std::string("cg-") + c.uuid;
        server->addChannelsToGroup(group, {"chat.1"});
        auto [member, memberListener] = makeClient(configuration(c.uuid));
        member->subscribeToChannelGroups({group}, c.withPresence);
        ASSERT_TRUE(waitForEvent(*listener, "join", c.uuid));
        c.leave(*member, group);
        ASSERT_TRUE(waitForEvent(*listener, "leave", c.uuid));
        const auto* leave = find(*listener, "leave", c.uuid);
        EXPECT_EQ(leave->channel, "chat.1");
        // The subscription names the group the watcher listens through, not the one the member has
        // just left, such as "cg-member-11".
        EXPECT_EQ(leave->subscription, "cg-watched");
    }
}

} // namespace

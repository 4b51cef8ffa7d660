/*
 * Prepares messaging tests by running a local publish and subscribe server and pointing the client
 * at it through a messenger configuration served over HTTP. The constructor starts that server,
 * installs the configuration route and then creates a session for member 101. The remaining
 * helpers look through the requests the server has recorded, so a test can wait until the client
 * is really listening before it publishes. Teardown resets the client before the server stops.
 */
#include "tests/Classes/BusinessLogic/Services/Messaging/MessagingTestFixture.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Platform/Foundation/RunLoop.h"

#include <gtest/gtest.h>

namespace qvtest {

MessagingTest::MessagingTest(std::vector<platform::AssemblyClass> assemblies)
    : ContentServicesTest(std::move(assemblies)) {
    qvserver::PubSubServerOptions options;
    options.subscribeKey = kSubscribeKey;
    options.publishKey = "pub-c-server-only";
    pubsub = std::make_unique<qvserver::PubSubServer>(options);
    // Started before the configuration is built, since that configuration carries the server's
    // origin.
    EXPECT_GT(pubsub->start(), 0);
    // These keys must agree with the "auth-" plus member form used in the configuration; testing
    // another member means adding its key here.
    pubsub->setAuthKeys({"auth-101", "auth-202"});
    pubNub = std::dynamic_pointer_cast<QVPubNubServiceImplementation>(services->pubNubService());
    // Installed before the session is created, so that a configuration request made on behalf of
    // the new session finds an answer.
    routeMessengerConfiguration("101");
    EXPECT_FALSE(sessionStorage->createCurrentSessionFromResponse(
        {{"token", "token-101"}, {"profile", {{"first_name", "Ada"}, {"unique_id", "101"}}}}));
}

MessagingTest::~MessagingTest() {
    pubNub->resetConfiguration();
    pubsub->stop();
    // The client's heartbeat waits on the main loop's timers.
    platform::RunLoop::main().cancelAllTimers();
}

void MessagingTest::routeMessengerConfiguration(const std::string& member,
                                                std::shared_ptr<LoopbackServer::Gate> gate) {
    LoopbackServer::Answer answer;
    answer.gate = std::move(gate);
    // Keys and channels are derived from the member: "202" gives the key "auth-202", the device
    // "202-device" and the message group "cg-messages-202".
    answer.body = envelope(true, {{"messenger_config",
                                   {{"keys",
                                     {{"subscribeKey", kSubscribeKey},
                                      {"publishKey", "pub-c-server-only"},
                                      {"apiKey", "auth-" + member},
                                      {"uuid", member + "-device"},
                                      {"origin", pubsub->origin()}}},
                                    {"typing_interval", 3},
                                    {"channels",
                                     {{"notifications", "notifications-" + member},
                                      {"messages", "cg-messages-" + member},
                                      {"presence", "cg-presence-" + member},
                                      {"status", "cg-status-" + member}}}}}});
    server.route("POST", "/api/v1/settings/all-configs/", answer);
}

bool MessagingTest::waitForLongPollOn(const std::string& name, const std::string& uuid) {
    return runMainLoopUntil([&] {
        // Looks at the whole recorded history, so a matching poll made before this call satisfies
        // the wait at once.
        for (const auto& request : requestsTo("/v2/subscribe/")) {
            // Plain channels appear in the request path and channel groups in a query parameter,
            // so both are searched. Part of a name is enough to match.
            const bool named = request.path.find(name) != std::string::npos ||
                               request.param("channel-group").find(name) != std::string::npos;
            // A subscribe with a time token of 0 is the opening handshake, which returns
            // immediately. A later token shows that the client has its position in the stream and
            // is now waiting for messages.
            if (named && request.param("uuid") == uuid && !request.param("tt").empty() &&
                request.param("tt") != "0")
                return true;
        }
        return false;
    });
}

std::vector<qvserver::PubSubRecordedRequest>
MessagingTest::requestsTo(const std::string& prefix) const {
    std::vector<qvserver::PubSubRecordedRequest> found;
    for (auto& request : pubsub->requests()) {
        // Matches the prefix at position 0 only, and keeps the requests in the order the server
        // lists them.
        if (request.path.rfind(prefix, 0) == 0) found.push_back(std::move(request));
    }
    return found;
}

} // namespace qvtest

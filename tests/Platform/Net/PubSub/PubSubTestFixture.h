/*
 * Gives each test a fresh server, clients pointed at it, and helpers that wait on both sides of
 * the exchange. SetUp() starts the server first, because configuration() takes the origin from it.
 * makeClient() adds a RecordingListener before it hands the client out, so statuses are recorded
 * from the first subscribe on. The wait helpers run the main loop until enough requests, statuses
 * or messages have been recorded. TearDown() lets go of the clients before the server they talk
 * to.
 */
#pragma once

#include "Platform/Foundation/JSON.h"
#include "Platform/Net/PubSub/PubSubClient.h"
#include "Platform/Net/PubSub/PubSubListener.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qvtest {

// Keeps what a client hands its listeners, on the main queue.
class RecordingListener : public platform::PubSubListener {
public:
    void clientDidReceiveMessage(platform::PubSubClient&,
                                 const platform::PubSubMessage& message) override {
        messages.push_back(message);
    }
    void clientDidReceivePresenceEvent(platform::PubSubClient&,
                                       const platform::PubSubPresenceEvent& event) override {
        presenceEvents.push_back(event);
    }
    void clientDidReceiveStatus(platform::PubSubClient&,
                                const platform::PubSubStatus& status) override {
        statuses.push_back(status);
    }

    // The statuses of one category, in order.
    std::vector<platform::PubSubStatus> statusesOf(platform::PubSubStatusCategory category) const {
        std::vector<platform::PubSubStatus> found;
        for (const auto& status : statuses)
            if (status.category == category) found.push_back(status);
        return found;
    }

    // Nothing here clears these lists, so counts run over the whole test: waiting for a second
    // outage means asking for two statuses.
    std::vector<platform::PubSubMessage> messages;
    std::vector<platform::PubSubPresenceEvent> presenceEvents;
    std::vector<platform::PubSubStatus> statuses;
};

// The protocol's server on loopback, clients of it with recording listeners, and the manual
// clock driving the clients' retries and heartbeats.
class PubSubTestFixture : public testing::Test {
protected:
    // Shared by the server's options and the client's configuration, so both sides agree on the
    // key.
    static constexpr const char* kSubscribeKey = "sub-c-test";
    static constexpr const char* kPublishKey = "pub-c-test";

    // Filled before SetUp() builds the server from them; a derived fixture can still change them
    // in its own constructor.
    PubSubTestFixture() {
        options.subscribeKey = kSubscribeKey;
        options.publishKey = kPublishKey;
    }

    void SetUp() override {
        server = std::make_unique<qvserver::PubSubServer>(options);
        // A fatal failure in SetUp() keeps the test body from running, while TearDown() still
        // runs.
        ASSERT_GT(server->start(), 0);
    }

    void TearDown() override {
        // The test's local pointers are gone by now. The listeners stay until the fixture itself
        // is destroyed, after the clients.
        clients.clear();
        server.reset();
    }

    // Reads the running server's origin, so it cannot be called before SetUp(). The publish key
    // stays unset; a test that needs one fills it in.
    platform::PubSubConfiguration configuration(const std::string& uuid = "member-1") const {
        platform::PubSubConfiguration configuration;
        configuration.origin = server->origin();
        configuration.subscribeKey = kSubscribeKey;
        configuration.uuid = uuid;
        return configuration;
    }

    // A client with a recording listener; the fixture keeps both.
    std::pair<std::shared_ptr<platform::PubSubClient>, std::shared_ptr<RecordingListener>>
    makeClient(const platform::PubSubConfiguration& configuration) {
        auto client = platform::PubSubClient::clientWithConfiguration(configuration);
        auto listener = std::make_shared<RecordingListener>();
        client->addListener(listener);
        clients.push_back(client);
        listeners.push_back(listener);
        return {client, listener};
    }

    // Requests whose path starts with the prefix.
    std::vector<qvserver::PubSubRecordedRequest> requestsTo(const std::string& prefix) const {
        // The path holds no query, which is kept apart in params. A prefix ending in "/a/0" does
        // not match "/a,b/0", while "/v2/subscribe/" takes the polls for any names.
        std::vector<qvserver::PubSubRecordedRequest> found;
        for (auto& request : server->requests())
            if (request.path.starts_with(prefix)) found.push_back(std::move(request));
        return found;
    }

    bool waitForRequests(const std::string& prefix, size_t count) {
        // The count is a minimum over all requests since the server started, not since this call.
        return runMainLoopUntil([&] { return requestsTo(prefix).size() >= count; });
    }

    // The client's subscribe loop has had its first answer for its current names.
    bool waitForConnected(const RecordingListener& listener, size_t count = 1) {
        return runMainLoopUntil([&] {
            return listener.statusesOf(platform::PubSubStatusCategory::Connected).size() >= count;
        });
    }

    bool waitForMessages(const RecordingListener& listener, size_t count) {
        return runMainLoopUntil([&] { return listener.messages.size() >= count; });
    }

    // Declared first, so it exists before any client or server is made and is destroyed after
    // them.
    ManualClockScope clock;
    qvserver::PubSubServerOptions options;
    std::unique_ptr<qvserver::PubSubServer> server;
    std::vector<std::shared_ptr<platform::PubSubClient>> clients;
    std::vector<std::shared_ptr<RecordingListener>> listeners;
};

} // namespace qvtest

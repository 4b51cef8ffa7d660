/*
 * Sends HTTP requests to a loopback server and records how each completion arrived. The start()
 * method hands the session a callback that fills a shared Outcome, and send() and sendAndWait()
 * build on it. A test has to wait until calls rises above zero before it reads the other fields.
 */
#pragma once

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/HTTPSession.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

namespace qvtest {

// A loopback server, a session on it, and a way to wait for one request's completion.
class HTTPTestFixture : public testing::Test {
protected:
    struct Outcome {
        std::atomic<int> calls{0};
        platform::HTTPResponse response;
        std::optional<QVError> error;
        bool onMainThread = false;
        bool onCallbackQueue = false;
    };

    std::shared_ptr<Outcome> send(platform::HTTPRequest request,
                                  std::shared_ptr<platform::DispatchQueue> queue = nullptr) {
        return start(std::move(request), std::move(queue)).first;
    }

    std::pair<std::shared_ptr<Outcome>, std::shared_ptr<platform::HTTPTask>>
    start(platform::HTTPRequest request, std::shared_ptr<platform::DispatchQueue> queue = nullptr) {
        // The callback keeps its own reference, so a completion that arrives after the test has
        // dropped the Outcome still writes to live memory.
        auto outcome = std::make_shared<Outcome>();
        auto task = session.startTask(
            std::move(request),
            [outcome, queue](const platform::HTTPResponse& response, std::optional<QVError> error) {
                outcome->response = response;
                outcome->error = std::move(error);
                outcome->onMainThread = platform::RunLoop::isMainThread();
                outcome->onCallbackQueue = queue && queue->isCurrent();
                // Raised last: a reader that sees the atomic count change also sees the fields
                // written above.
                ++outcome->calls;
            },
            queue);
        return {outcome, task};
    }

    // Sends and waits for the completion on the main queue.
    std::shared_ptr<Outcome> sendAndWait(platform::HTTPRequest request) {
        auto outcome = send(std::move(request));
        EXPECT_TRUE(runMainLoopUntil([&] { return outcome->calls > 0; }));
        return outcome;
    }

    platform::HTTPRequest get(const std::string& path) {
        return session.makeRequest(platform::HTTPMethod::GET, path, nullptr);
    }

    // Must stay declared before session, whose initializer calls server.baseURL(). Destruction
    // runs in reverse, so the session goes first.
    LoopbackServer server;
    platform::HTTPSession session{*platform::URL::parse(server.baseURL())};
};

} // namespace qvtest

#pragma once

#include "Server/Content/SampleContent.h"
#include "Server/Messaging/LivePartnerOptions.h"
#include "Server/Security/PasswordHasher.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

class MessagePublisher;

struct SampleServerOptions {
    // Holds the database, the uploads and the outbox of text messages; made when missing.
    std::filesystem::path dataDirectory;
    std::string host = "127.0.0.1";
    // 0 picks a free port.
    int port = 0;
    // Threads for ordinary requests; a connection holds one only while its request is answered.
    size_t workerThreads = 64;
    // Threads for held subscribe requests, apart from the ordinary ones.
    size_t longPollThreads = 256;
    // How long a kept-alive connection may wait silent for its next request.
    int keepAliveSeconds = 1;
    // How long a request's headers, and then its body, may take to arrive.
    std::chrono::milliseconds readDeadline{10'000};
    // Requests one connection may carry before the server closes it.
    size_t requestsPerConnection = 1000;
    // For passwords set from now on; stored digests keep their own count.
    int64_t passwordIterations = PasswordHasher::kDefaultIterations;
    // Bytes of files one member may upload in all (pictures, logs, contacts).
    int64_t uploadQuotaBytes = 64 * 1024 * 1024;
    // Changes one member may make at once (every call but a read), and then each second.
    double memberWriteBurst = 100;
    double memberWritesPerSecond = 20;
    // Seconds the publish/subscribe service holds a subscribe request open without news.
    double pubSubHoldSeconds = 280;
    // Where chat traffic is published; the server's own publish/subscribe service when none is
    // given.
    std::shared_ptr<MessagePublisher> publisher;
    // The time a new data folder's sample world is dated from; the system clock when empty. Tests
    // set a fixed one, so the world's dates are the same on every run.
    std::function<std::chrono::system_clock::time_point()> clock;
    // Rounds of blocks in the home feed; a benchmark scrolls a longer one than members see.
    size_t feedRounds = SampleContent::kFeedRounds;
    // How members who are signed in nowhere answer in their one-to-one chats.
    LivePartnerOptions partner;
};

} // namespace server

#pragma once

#include "Server/Security/PasswordHasher.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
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
    // Request threads; each keep-alive connection holds one while it is open.
    size_t workerThreads = 64;
    // How long a connection waits for its next request; stopping waits for idle connections.
    int keepAliveSeconds = 1;
    // Requests one connection may carry before the server closes it.
    size_t requestsPerConnection = 1000;
    // For passwords set from now on; stored digests keep their own count.
    int64_t passwordIterations = PasswordHasher::kDefaultIterations;
    // Bytes of files one member may upload in all (pictures, logs, contacts).
    int64_t uploadQuotaBytes = 64 * 1024 * 1024;
    // Seconds the publish/subscribe service holds a subscribe request open without news.
    double pubSubHoldSeconds = 280;
    // Where chat traffic is published; the server's own publish/subscribe service when none is
    // given.
    std::shared_ptr<MessagePublisher> publisher;
};

} // namespace server

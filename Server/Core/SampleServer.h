#pragma once

#include "Server/Core/SampleServerOptions.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class ContentReader;
class Server;
struct Request;
} // namespace httplib

namespace qvserver {
class PubSubServer;
}

namespace server {

class ApiRouter;
class GatedHTTPServer;
class ServerContext;
struct RequestBody;

// The sample server: the REST API under "/api/v1/", the generated pictures under "/media/" and
// the publish/subscribe service's paths, on one loopback address, with its state in the data
// folder. A new data folder is filled with the sample world. Tests run it in their own process on
// a free port.
class SampleServer {
public:
    explicit SampleServer(SampleServerOptions options);
    // Stops the server.
    ~SampleServer();
    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;

    // Binds, opens (or fills) the data folder and serves on a thread of its own; returns once
    // requests are answered. Throws std::runtime_error when the address cannot be bound or the
    // data folder cannot be used.
    void start();
    // Answers the requests under way, then returns. Safe to call twice.
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string origin() const;
    // "http://127.0.0.1:<port>/api/v1/"
    std::string apiBaseURL() const;
    ServerContext& context() { return *context_; }
    qvserver::PubSubServer& pubSub() { return *pubSub_; }

private:
    struct Endpoints;

    void registerRoutes();
    // The service on this server's address; only the server publishes and manages groups, and
    // each session's auth key reads its member's channels.
    void startPubSub();
    // Reads a form or multipart body; false when it cannot be read (the status says why).
    // `tooLarge` tells a body past the limit.
    static bool readBody(const httplib::Request& request, const httplib::ContentReader& reader,
                         size_t limit, RequestBody& body, bool& tooLarge);

    SampleServerOptions options_;
    std::unique_ptr<GatedHTTPServer> http_;
    std::unique_ptr<ServerContext> context_;
    std::unique_ptr<qvserver::PubSubServer> pubSub_;
    std::unique_ptr<ApiRouter> router_;
    std::unique_ptr<Endpoints> endpoints_;
    std::thread thread_;
    // False once the accept loop has ended, however it ended.
    std::atomic<bool> listening_{false};
    int port_ = 0;
};

} // namespace server

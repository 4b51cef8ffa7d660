#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the browser front end reads of a request.
struct WebRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string host;
    std::string contentType;
    // The first value of each query parameter.
    std::map<std::string, std::string> parameters;
};

struct WebResponse {
    // Writes the next piece of a streamed answer; false once the page has gone.
    using Write = std::function<bool(std::string_view)>;
    // Called again and again on the server's thread, each time writing what it has, until it
    // answers false.
    using Stream = std::function<bool(const Write&)>;

    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string content;
    std::string contentType;
    // When set, the answer is streamed in pieces of this type's content in place of `content`.
    Stream stream;
};

// The HTTP server under the browser front end. Handlers run on the server's own threads.
class WebServer {
public:
    using Handler = std::function<void(const WebRequest&, WebResponse&)>;
    // Answers a request itself, before any route, when it returns true.
    using Guard = std::function<bool(const WebRequest&, WebResponse&)>;

    virtual ~WebServer() = default;

    // The port bound on the host (a free one for port 0), or 0 when it cannot be bound.
    virtual uint16_t bind(const std::string& host, uint16_t port) = 0;
    virtual void setLimits(size_t maxBodyBytes, std::chrono::seconds keepAlive) = 0;
    virtual void setGuard(Guard guard) = 0;
    // A pattern is a regular expression the whole path matches.
    virtual void get(const std::string& pattern, Handler handler) = 0;
    virtual void post(const std::string& pattern, Handler handler) = 0;
    // Serves on the calling thread, after bind(), until stop().
    virtual void listen() = 0;
    virtual void stop() = 0;
};

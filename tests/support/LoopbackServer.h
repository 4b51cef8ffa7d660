#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace qvtest {

// An HTTP server on 127.0.0.1 and an ephemeral port, on its own thread, for tests that send real
// requests. Tests program answers per method and path, and read back every request it received.
class LoopbackServer {
public:
    struct File {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    struct Request {
        std::string method;
        // Percent-decoded path, and the raw query without "?".
        std::string path;
        std::string query;
        // Header names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
        // Decoded parameters of the query and of a form body, in order per name.
        std::multimap<std::string, std::string> params;
        // Multipart parts: text fields by name, and the parts that carry a file name.
        std::map<std::string, std::string> fields;
        std::vector<File> files;

        // Empty when the header is absent.
        std::string header(const std::string& name) const;
        std::string param(const std::string& name) const;
    };

    // Holds answers back until the test opens it, so a test can act while a request is pending.
    class Gate {
    public:
        void open();
        // Waits until open or until the bound passes; true when open.
        bool wait();

    private:
        std::mutex mutex_;
        std::condition_variable opened_;
        bool open_ = false;
    };

    struct Answer {
        int status = 200;
        std::string body;
        // No Content-Type header when empty.
        std::string contentType = "application/json";
        std::map<std::string, std::string> headers;
        std::shared_ptr<Gate> gate;
        // Announces the whole body, sends only its first bytes and drops the connection, as a
        // network that fails mid-answer does.
        std::optional<size_t> cutAfterBytes = std::nullopt;
    };

    using Handler = std::function<Answer(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string baseURL() const;

    // A path pattern is an exact path, or a prefix followed by "*". A later route wins over an
    // earlier one that matches the same request; requests without a route get 404.
    void route(const std::string& method, const std::string& pathPattern, Answer answer);
    void route(const std::string& method, const std::string& pathPattern, int status,
               std::string body, std::string contentType = "application/json");
    void route(const std::string& method, const std::string& pathPattern, Handler handler);

    std::vector<Request> requests() const;
    size_t requestCount() const;
    std::optional<Request> lastRequest() const;

private:
    struct Route {
        std::string method;
        std::string pathPattern;
        Handler handler;
    };

    void handle(const httplib::Request& request, httplib::Response& response);
    Handler handlerFor(const Request& request) const;

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Route> routes_;
    std::vector<Request> requests_;
    // Gates seen so far, opened when the server stops so no handler outlives it.
    std::vector<std::shared_ptr<Gate>> gates_;
    bool stopping_ = false;
};

} // namespace qvtest

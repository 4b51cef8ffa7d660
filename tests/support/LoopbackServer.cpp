/*
 * Serves scripted HTTP answers on a free loopback port and records every request it handles. Tests
 * add routes; each request is recorded first, then matched to a route, optionally held at a gate,
 * and finally sent whole or cut short. Handling runs on the library's threads, so mutex_ guards
 * the routes, requests, gates and stop flag shared with the test's thread.
 */
#include "tests/support/LoopbackServer.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Compression/ResponseCompression.h"
#include "tests/support/MainLoop.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace qvtest {

namespace {

// The library listens with a backlog of five: a screen that asks for its pictures at once
// overflows it, and the kernel drops the connection attempts past it, which the client sends
// again only a second later.
class WideBacklogServer : public httplib::Server {
public:
    // Calling listen again on a listening socket updates its backlog, so this has to follow the
    // bind.
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

bool matches(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '*')
        return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == path;
}

LoopbackServer::Request record(const httplib::Request& in) {
    LoopbackServer::Request out;
    out.method = in.method;
    out.path = in.path;
    auto question = in.target.find('?');
    if (question != std::string::npos) out.query = in.target.substr(question + 1);
    // Names are lowercased here and in header(), which makes the lookup case-insensitive. When a
    // header is repeated, one value is kept.
    for (const auto& [name, value] : in.headers)
        out.headers[platform::lowercasedASCII(name)] = value;
    out.body = in.body;
    out.params.insert(in.params.begin(), in.params.end());
    for (const auto& [name, part] : in.files) {
        // A multipart part without a file name is taken as a plain form field, the others as
        // uploaded files.
        if (part.filename.empty())
            out.fields[name] = part.content;
        else
            out.files.push_back({part.name, part.filename, part.content_type, part.content});
    }
    return out;
}

} // namespace

std::string LoopbackServer::Request::header(const std::string& name) const {
    auto found = headers.find(platform::lowercasedASCII(name));
    return found == headers.end() ? std::string() : found->second;
}

std::string LoopbackServer::Request::param(const std::string& name) const {
    auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

// The flag is set under the lock, so a waiter cannot miss the notification between its check and
// its sleep. The gate stays open, and later waits return at once.
void LoopbackServer::Gate::open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    opened_.notify_all();
}

// Returns false when the gate is still closed after three times kWaitSeconds, which keeps a
// forgotten gate from blocking a request forever.
bool LoopbackServer::Gate::wait() {
    std::unique_lock lock(mutex_);
    return opened_.wait_for(lock, std::chrono::duration<double>(kWaitSeconds * 3),
                            [this] { return open_; });
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<WideBacklogServer>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Patch(".*", handler);
    server_->Delete(".*", handler);
    // One request per connection: no idle keep-alive connection holds up stop().
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("The loopback server could not bind a port.");
    static_cast<WideBacklogServer&>(*server_).widenBacklog();
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so a quick destruction would hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    if (!server_->is_running()) {
        thread_.detach();
        throw std::runtime_error("The loopback server did not start.");
    }
}

// Held answers are released before the stop, as a handler waiting at its gate would otherwise
// delay the join. Setting stopping_ under the same lock covers gates that are registered later.
LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const auto& gate : gates_)
            gate->open();
    }
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::baseURL() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

// The fixed answer is wrapped in a handler, so that handle() deals with one kind of route.
void LoopbackServer::route(const std::string& method, const std::string& pathPattern,
                           Answer answer) {
    std::lock_guard lock(mutex_);
    routes_.push_back({method, pathPattern, [answer](const Request&) { return answer; }});
}

void LoopbackServer::route(const std::string& method, const std::string& pathPattern, int status,
                           std::string body, std::string contentType) {
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.contentType = std::move(contentType);
    route(method, pathPattern, std::move(answer));
}

void LoopbackServer::route(const std::string& method, const std::string& pathPattern,
                           Handler handler) {
    std::lock_guard lock(mutex_);
    routes_.push_back({method, pathPattern, std::move(handler)});
}

// Returns a copy, which stays valid while further requests are being recorded.
std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

std::optional<LoopbackServer::Request> LoopbackServer::lastRequest() const {
    std::lock_guard lock(mutex_);
    if (requests_.empty()) return std::nullopt;
    return requests_.back();
}

// Searches from the newest route back, so a test can override an earlier route by adding another
// for the same path. The handler is copied out and runs without the lock, so it may itself call
// route() or requests().
LoopbackServer::Handler LoopbackServer::handlerFor(const Request& request) const {
    std::lock_guard lock(mutex_);
    for (auto it = routes_.rbegin(); it != routes_.rend(); ++it)
        if (it->method == request.method && matches(it->pathPattern, request.path))
            return it->handler;
    return nullptr;
}

void LoopbackServer::handle(const httplib::Request& in, httplib::Response& out) {
    Request request = record(in);
    {
        // Recorded before the handler runs and before any gate, so a test can see that a request
        // has arrived while its answer is still held.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    Handler handler = handlerFor(request);
    Answer answer;
    if (handler) {
        answer = handler(request);
    } else {
        answer.status = 404;
        answer.body = "no route";
        answer.contentType = "text/plain";
    }
    if (answer.gate) {
        {
            // Registering the gate and checking stopping_ under one lock leaves no gap: either the
            // destructor finds the gate in the list, or it is opened here. The wait itself happens
            // outside the lock.
            std::lock_guard lock(mutex_);
            gates_.push_back(answer.gate);
            if (stopping_) answer.gate->open();
        }
        answer.gate->wait();
    }
    out.status = answer.status;
    for (const auto& [name, value] : answer.headers)
        out.set_header(name, value);
    // Announces the full body size but sends only the first part, then returns false to break off
    // the transfer. A ten-byte body cut after four promises ten bytes and delivers four.
    if (answer.cutAfterBytes) {
        const std::string sent = answer.body.substr(0, *answer.cutAfterBytes);
        out.set_content_provider(answer.body.size(), answer.contentType,
                                 [sent](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < sent.size())
                                         sink.write(sent.data() + offset, sent.size() - offset);
                                     return false;
                                 });
        return;
    }
    if (answer.contentType.empty())
        out.body = answer.body;
    else
        out.set_content(answer.body, answer.contentType);
    // Reached only by whole answers; a cut one returns earlier, so its byte count applies to the
    // uncompressed body.
    server::ResponseCompression::compress(in, out);
}

} // namespace qvtest

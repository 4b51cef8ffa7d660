/*
 * Serves the publish/subscribe protocol over cpp-httplib and offers the process direct calls on
 * the same state. A request passes from handle() through parse() to answer(), which gives it an
 * arrival, records it and applies a scripted fault if one is due; otherwise route() picks the
 * endpoint from the path's first segments. Endpoints and in-process calls share one hub and its
 * lock. start() runs a listener of its own, attach() uses the caller's server, and stop() ends
 * held requests before it joins the listener's thread.
 */
#include "Server/PubSub/PubSubServer.h"

#include "Server/PubSub/PubSubArrivalQueue.h"
#include "Server/PubSub/PubSubChannelGroupEndpoint.h"
#include "Server/PubSub/PubSubHTTPAnswer.h"
#include "Server/PubSub/PubSubHTTPRequest.h"
#include "Server/PubSub/PubSubHub.h"
#include "Server/PubSub/PubSubPresenceEndpoint.h"
#include "Server/PubSub/PubSubPublishEndpoint.h"
#include "Server/PubSub/PubSubPushEndpoint.h"
#include "Server/PubSub/PubSubReplies.h"
#include "Server/PubSub/PubSubSubscribeEndpoint.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <limits>

namespace qvserver {

namespace {

// A slash must follow the prefix: "/publish/x" matches, "/publish" does not. route() relies on
// this list, since it sends whatever it does not recognise, here v1/push and v2/push, to the push
// endpoint.
constexpr const char* kPathPattern =
    R"(/(v2/subscribe|publish|v1/channel-registration|v2/presence|v1/push|v2/push)/.*)";
constexpr auto kStartBound = std::chrono::seconds(10);
// cpp-httplib compresses "text/*" answers for clients that accept it (brotli at its slowest
// setting); this type goes out as it is.
constexpr const char* kJSONContentType = "application/json; charset=UTF-8";

// Cuts at each slash after the leading one and keeps empty pieces: "/v2/subscribe/k/a,b/0" gives
// v2, subscribe, k, "a,b" and 0, while "/publish/" gives publish and an empty segment. The loop's
// <= makes even an empty path yield one segment, so route() can call front().
std::vector<std::string> pathSegments(const std::string& path) {
    std::vector<std::string> segments;
    size_t start = path.starts_with('/') ? 1 : 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        segments.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return segments;
}

PubSubHTTPRequest parse(const httplib::Request& in) {
    PubSubHTTPRequest request;
    request.recorded.method = in.method;
    request.recorded.path = in.path;
    for (const auto& [name, value] : in.params)
        request.recorded.params[name] = value;
    request.recorded.body = in.body;
    request.segments = pathSegments(in.path);
    return request;
}

} // namespace

// The endpoints are built on *hub_, so hub_ must stay declared before them: members are built in
// declaration order and destroyed in reverse.
PubSubServer::PubSubServer(PubSubServerOptions options)
    : hub_(std::make_unique<PubSubHub>(std::move(options))),
      subscribe_(std::make_unique<PubSubSubscribeEndpoint>(*hub_)),
      publish_(std::make_unique<PubSubPublishEndpoint>(*hub_)),
      channelGroups_(std::make_unique<PubSubChannelGroupEndpoint>(*hub_)),
      presence_(std::make_unique<PubSubPresenceEndpoint>(*hub_)),
      push_(std::make_unique<PubSubPushEndpoint>(*hub_)) {}

PubSubServer::~PubSubServer() {
    stop();
}

int PubSubServer::start(const std::string& host, int port) {
    if (server_) return port_;
    server_ = std::make_unique<httplib::Server>();
    const size_t threads = hub_->options().threadCount;
    // A connection's place is taken as it is accepted, not when a thread gets to it.
    server_->new_task_queue = [threads, hub = hub_.get()] {
        return new PubSubArrivalQueue(threads, [hub] { return hub->nextArrival(); });
    };
    // One request per connection: an idle kept-alive connection would hold a thread and keep
    // stop() waiting, and a client could send on one just as it times out.
    server_->set_keep_alive_max_count(1);
    // Headers and body leave in separate writes; without this the body waits for the client's
    // delayed acknowledgement of the headers.
    server_->set_tcp_nodelay(true);
    attach(*server_);
    // Binding happens on the caller's thread, so the port is known on return and a failure can be
    // reported; only accepting runs on thread_.
    port_ = port == 0 ? server_->bind_to_any_port(host)
                      : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0) {
        // Without the reset, the next start() would return at its first line instead of trying to
        // bind again.
        server_.reset();
        return port_ = -1;
    }
    host_ = host;
    // The thread works with a bare pointer, so server_ must outlive it; the destructor sees to
    // that by joining through stop() before any member is destroyed.
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // stop() is ignored until the accept loop runs.
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    // The deadline keeps the caller from spinning for ever when the accept loop does not come up;
    // the port is returned either way.
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return port_;
}

void PubSubServer::attach(httplib::Server& server) {
    // The handler captures this, so on a caller's server this object must outlive the last request
    // served there.
    auto handler = [this](const httplib::Request& in, httplib::Response& out) { handle(in, out); };
    server.Get(kPathPattern, handler);
    server.Post(kPathPattern, handler);
}

void PubSubServer::stop() {
    {
        // Held requests must learn of the stop first, or the join below would wait for their holds
        // to run out. The lock is let go at the end of the block because they need it to wake and
        // return; joining with it held would deadlock.
        auto lock = hub_->lock();
        hub_->stop();
    }
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string PubSubServer::origin() const {
    return port_ > 0 ? "http://" + host_ + ":" + std::to_string(port_) : std::string();
}

void PubSubServer::handle(const httplib::Request& in, httplib::Response& out) {
    PubSubHTTPAnswer result = answer(parse(in));
    if (result.kind == PubSubHTTPAnswer::Kind::Drop) {
        // Headers go out, then the body never comes: the client sees the connection break.
        out.set_content_provider(1, kJSONContentType,
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    out.status = result.status;
    out.set_content(result.body, kJSONContentType);
}

PubSubHTTPAnswer PubSubServer::answer(PubSubHTTPRequest request) {
    // A caller's server that takes no place for its connections: the request's comes now.
    const auto accepted = PubSubArrivalQueue::arrivalOfThisConnection();
    request.arrival = accepted ? *accepted : hub_->nextArrival();
    std::optional<PubSubFault> fault;
    {
        // One step under the lock: a dropConnections() that comes later changes the generation
        // read here, so a request that goes on to hold notices it even if it has not begun to
        // wait. The request is recorded whether or not a fault answers it.
        auto lock = hub_->lock();
        hub_->record(request.recorded);
        request.dropGeneration = hub_->dropGeneration();
        fault = hub_->faults().take(request.recorded.path);
    }
    // The lock is free again by now, since hang() and the subscribe endpoint take it themselves.
    if (!fault) return route(request);
    switch (fault->kind) {
    case PubSubFault::Kind::Drop:
        return PubSubHTTPAnswer::drop();
    case PubSubFault::Kind::Hang:
        return hang(request.dropGeneration);
    case PubSubFault::Kind::Answer:
        break;
    }
    if (!fault->body.empty()) return PubSubHTTPAnswer::raw(fault->status, fault->body);
    return PubSubReplies::error(fault->status, "Balancer", "Scripted failure");
}

PubSubHTTPAnswer PubSubServer::route(const PubSubHTTPRequest& request) {
    const auto& segments = request.segments;
    // Two segments name an area, except for publish, which is told by its first alone:
    // "/publish/x/y" gives the area "publish/x".
    const std::string area = segments.size() > 1 ? segments[0] + "/" + segments[1] : "";
    if (area == "v2/subscribe") return subscribe_->handle(request);
    if (segments.front() == "publish") return publish_->handle(request);
    if (area == "v1/channel-registration") return channelGroups_->handle(request);
    if (area == "v2/presence") return presence_->handle(request);
    return push_->handle(request);
}

PubSubHTTPAnswer PubSubServer::hang(uint64_t dropGeneration) {
    auto lock = hub_->lock();
    // The one-second limit makes the loop look at both conditions again even without a wake-up. A
    // request that came at generation 3 stays while the hub is at 3 and is dropped once it is at
    // 4.
    while (!hub_->isStopping() && hub_->dropGeneration() == dropGeneration)
        hub_->wait(lock, std::chrono::steady_clock::now() + std::chrono::seconds(1));
    return PubSubHTTPAnswer::drop();
}

std::string PubSubServer::publish(const std::string& channel, const nlohmann::json& message) {
    return publish(channel, message, nullptr, {});
}

std::string PubSubServer::publish(const std::string& channel, const nlohmann::json& message,
                                  const nlohmann::json& meta, const std::string& publisher) {
    auto lock = hub_->lock();
    return std::to_string(hub_->publish(channel, message, meta, publisher));
}

void PubSubServer::addChannelsToGroup(const std::string& group,
                                      const std::vector<std::string>& channels) {
    auto lock = hub_->lock();
    hub_->groups().add(group, channels);
}

void PubSubServer::removeChannelsFromGroup(const std::string& group,
                                           const std::vector<std::string>& channels) {
    auto lock = hub_->lock();
    hub_->groups().remove(group, channels);
}

void PubSubServer::setAuthKeys(std::set<std::string> keys) {
    auto lock = hub_->lock();
    hub_->setAuthKeys(std::move(keys));
}

void PubSubServer::grant(const std::string& authKey, PubSubGrant grant) {
    auto lock = hub_->lock();
    hub_->grant(authKey, std::move(grant));
}

void PubSubServer::revoke(const std::string& authKey) {
    auto lock = hub_->lock();
    hub_->revoke(authKey);
}

std::vector<std::string> PubSubServer::occupants(const std::string& channel) const {
    auto lock = hub_->lock();
    return hub_->presence().occupants(channel);
}

void PubSubServer::timeOut(const std::string& uuid) {
    auto lock = hub_->lock();
    std::vector<PubSubPresenceTable::Change> changes;
    // This call fills the list that publishPresence() hands on, so it comes first. The lock is
    // passed to the last call because the observer runs without it; hub state read earlier may be
    // stale afterwards.
    hub_->presence().timeOut(uuid, changes);
    hub_->publishPresence(changes);
    hub_->notifyPresenceObserver(lock);
}

void PubSubServer::leave(const std::string& uuid) {
    auto lock = hub_->lock();
    hub_->leavePresence(uuid, hub_->presence().channelsOf(uuid), {}, hub_->nextArrival());
    hub_->notifyPresenceObserver(lock);
}

void PubSubServer::join(const std::string& uuid, const std::vector<std::string>& channels) {
    auto lock = hub_->lock();
    // Asks for the largest time-out there is, which presence limits to a day, and passes a null
    // state.
    hub_->announcePresence(uuid, channels, {}, std::numeric_limits<uint64_t>::max(), nullptr,
                           hub_->nextArrival());
    hub_->notifyPresenceObserver(lock);
}

void PubSubServer::leave(const std::string& uuid, const std::vector<std::string>& channels) {
    auto lock = hub_->lock();
    hub_->leavePresence(uuid, channels, {}, hub_->nextArrival());
    hub_->notifyPresenceObserver(lock);
}

void PubSubServer::expirePresence() {
    auto lock = hub_->lock();
    hub_->expirePresence();
    hub_->notifyPresenceObserver(lock);
}

void PubSubServer::setPresenceObserver(std::function<void(const PubSubPresenceChange&)> observer) {
    hub_->setPresenceObserver(std::move(observer));
}

std::vector<PubSubPushRegistration> PubSubServer::pushRegistrations() const {
    auto lock = hub_->lock();
    return hub_->push().registrations();
}

std::vector<PubSubPushDelivery> PubSubServer::pushDeliveries() const {
    auto lock = hub_->lock();
    return hub_->push().deliveries();
}

void PubSubServer::scriptFault(const std::string& pathPrefix, PubSubFault fault, int count) {
    auto lock = hub_->lock();
    hub_->faults().add(pathPrefix, std::move(fault), count);
}

void PubSubServer::dropConnections() {
    auto lock = hub_->lock();
    hub_->dropConnections();
}

void PubSubServer::shedHeldRequest() {
    auto lock = hub_->lock();
    hub_->shedHeldRequest();
}

void PubSubServer::shedHeldRequestWhenHolding(size_t held) {
    auto lock = hub_->lock();
    // Counting and shedding share one lock, so the count cannot change in between: with held at 4
    // and three requests holding, nothing happens.
    if (hub_->heldRequestCount() >= held) hub_->shedHeldRequest();
}

size_t PubSubServer::heldRequestCount() const {
    auto lock = hub_->lock();
    return hub_->heldRequestCount();
}

std::vector<PubSubRecordedRequest> PubSubServer::requests() const {
    auto lock = hub_->lock();
    return hub_->requests();
}

} // namespace qvserver

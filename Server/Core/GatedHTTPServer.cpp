/*
 * Connects httplib's request processing to the connection gate and three thread pools. An accepted
 * socket goes to the gate, comes back through the callback into the pool for its lane, is served
 * for one request, and returns to the gate to wait or to close. Thread-local state lets code
 * running inside a request reach its own connection.
 */
#include "Server/Core/GatedHTTPServer.h"

#include "Server/Core/GatedSocketStream.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

namespace {

thread_local bool closeAfterThisAnswer = false;
thread_local int socketOfThisRequest = -1;

} // namespace

GatedHTTPServer::GatedHTTPServer(ConnectionLimits limits) : limits_(std::move(limits)) {
    workers_ = std::make_unique<ElasticThreadPool>(limits_.workerThreads);
    bodies_ = std::make_unique<ElasticThreadPool>(limits_.bodyThreads);
    longPolls_ =
        std::make_unique<ElasticThreadPool>(limits_.longPollThreads, limits_.longPollWaiting);
    // Created after the pools, because its thread starts at once and its callback uses them.
    gate_ = std::make_unique<ConnectionGate>(
        limits_, [this](int socket, ConnectionGate::Lane lane, uint64_t served, bool continued) {
            auto& pool = lane == ConnectionGate::Lane::LongPoll      ? longPolls_
                         : lane == ConnectionGate::Lane::BodyFollows ? bodies_
                                                                     : workers_;
            pool->enqueue([this, socket, served, continued] { serve(socket, served, continued); });
        });
    // The accept loop only hands connections over.
    new_task_queue = [] { return new ElasticThreadPool(1); };
}

GatedHTTPServer::~GatedHTTPServer() {
    stopConnections();
}

void GatedHTTPServer::stopConnections() {
    if (stopping_.exchange(true)) return;
    // The gate stops first so that nothing new is enqueued. The pools then run what is queued,
    // where serve merely closes the socket, and wait for requests still running, long polls
    // included.
    gate_->stop();
    workers_->shutdown();
    bodies_->shutdown();
    longPolls_->shutdown();
}

void GatedHTTPServer::widenBacklog() {
    ::listen(svr_sock_, SOMAXCONN);
}

// Takes effect only when called on the thread serving the request, as the flag is thread-local.
void GatedHTTPServer::closeAfterAnswer() {
    closeAfterThisAnswer = true;
}

bool GatedHTTPServer::clientHasGone() {
    if (socketOfThisRequest < 0) return false;
    // A zero timeout makes this a glance that does not block. A client that has only shut down its
    // sending side also counts as gone.
    pollfd state{socketOfThisRequest, POLLRDHUP, 0};
    return ::poll(&state, 1, 0) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool GatedHTTPServer::process_and_close_socket(int socket) {
    gate_->admit(socket, 0);
    return true;
}

void GatedHTTPServer::serve(int socket, uint64_t served, bool continued) {
    if (stopping_) {
        ::close(socket);
        return;
    }
    GatedSocketStream::Bounds bounds{std::chrono::steady_clock::now() + limits_.bodyDeadline,
                                     limits_.maximumHeadBytes + limits_.maximumWireBodyBytes,
                                     limits_.minimumBodyRate};
    GatedSocketStream stream(socket, bounds, continued);
    // Pool threads are reused, so a flag left by an earlier request must be cleared.
    closeAfterThisAnswer = false;
    // served counts earlier requests: with a limit of 1000, the request that arrives with served
    // at 999 is the last.
    const bool lastRequest = served + 1 >= limits_.requestsPerConnection;
    bool connectionClosed = false;
    socketOfThisRequest = socket;
    bool answered = process_request(stream, lastRequest, connectionClosed, nullptr);
    socketOfThisRequest = -1;
    if (!answered || lastRequest || connectionClosed || closeAfterThisAnswer || stream.failed() ||
        stopping_) {
        // While stopping, the gate closes the socket at once instead of lingering.
        gate_->closeLingering(socket);
        return;
    }
    gate_->admit(socket, served + 1);
}

} // namespace server

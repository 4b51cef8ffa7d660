#pragma once

#include "Server/Core/ConnectionGate.h"
#include "Server/Core/ConnectionLimits.h"
#include "Server/Core/ElasticThreadPool.h"

#include <httplib.h>

#include <atomic>
#include <memory>

namespace server {

// cpp-httplib's server with its connections kept by a ConnectionGate: every request is read
// against deadlines and bounds, ordinary requests run on one pool of threads, those whose body is
// still arriving on a smaller one and long polls on a pool of their own, so neither slow clients
// nor held polls take the threads other requests need.
class GatedHTTPServer final : public httplib::Server {
public:
    explicit GatedHTTPServer(ConnectionLimits limits);
    ~GatedHTTPServer() override;

    // After binding: lets many connections wait for the accept loop at once (the library's
    // backlog of five drops a burst's connections, which then wait a second to try again).
    void widenBacklog();
    // After stop(): closes the connections still waiting and ends the pools.
    void stopConnections();
    // Closes the connection of the request this thread answers once the answer is out (a body
    // left unread must not be taken for the next request).
    static void closeAfterAnswer();
    // Whether the client of the request this thread answers has closed its connection.
    static bool clientHasGone();
    // Whether long polls wait for a thread of their pool.
    bool longPollsWait() { return longPolls_->hasWaitingTasks(); }

private:
    // Called by the accept loop for each new connection: hands it to the gate at once.
    bool process_and_close_socket(int socket) override;
    void serve(int socket, uint64_t served, bool continued);

    const ConnectionLimits limits_;
    std::unique_ptr<ElasticThreadPool> workers_;
    std::unique_ptr<ElasticThreadPool> bodies_;
    std::unique_ptr<ElasticThreadPool> longPolls_;
    std::unique_ptr<ConnectionGate> gate_;
    std::atomic<bool> stopping_{false};
};

} // namespace server

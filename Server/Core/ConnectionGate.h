#pragma once

#include "Server/Core/ConnectionLimits.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace server {

// The waiting room of the server's connections: one thread watches every connection until its
// request's headers have arrived whole, and its body too (or the first window of a larger one),
// so a client that sends slowly, or not at all, holds no request thread. Headers past the limits
// are answered 431, a body longer than its endpoint takes 413; a connection past its deadline is
// closed. Sockets leave through `ready` with
// the request still unread, and come back after their answer to wait for the next one. Closing
// lingers, so an answer reaches a client still sending.
class ConnectionGate {
public:
    // Where a request goes once the gate lets it through.
    enum class Lane { Whole, BodyFollows, LongPoll };
    // Called on the gate's thread; `served` counts the requests the connection carried before,
    // and `continued` tells that the gate has sent "100 Continue" to a client that asked for it.
    using Ready = std::function<void(int socket, Lane lane, uint64_t served, bool continued)>;

    ConnectionGate(ConnectionLimits limits, Ready ready);
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    // Takes the socket over; `served` is 0 for a new connection.
    void admit(int socket, uint64_t served);
    // Stops answering and closes the socket once the client has stopped sending, within bounds.
    void closeLingering(int socket);
    // Closes every waiting socket; later ones are closed at once.
    void stop();

private:
    struct Waiting {
        std::chrono::steady_clock::time_point deadline;
        uint64_t served = 0;
        bool sawBytes = false;
        // The headers are whole; the body is awaited.
        bool headDone = false;
        bool continued = false;
        bool lingering = false;
        size_t discardBudget = 0;
    };

    void run();
    void inspect(int socket, Waiting& waiting);
    void refuse(int socket, Waiting& waiting, std::string_view answer);
    void linger(Waiting& waiting);
    void forget(int socket);
    void watch(int socket, Waiting waiting);

    const ConnectionLimits limits_;
    const Ready ready_;
    int epoll_ = -1;
    int wake_ = -1;
    std::mutex mutex_;
    std::map<int, Waiting> waiting_;
    // What a look at a socket finds; used on the gate's thread only.
    std::string peeked_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace server

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace server {

// What one connection may cost the sample server before it is refused or closed.
struct ConnectionLimits {
    // The request line and headers: bytes and header lines (431 past either).
    size_t maximumHeadBytes = 32 * 1024;
    size_t maximumHeaderCount = 100;
    // From a connection's first byte to the end of its request's headers.
    std::chrono::milliseconds headDeadline{10'000};
    // From the end of the headers to the end of the body, first while the gate waits for it,
    // then again while a worker reads what is left.
    std::chrono::milliseconds bodyDeadline{30'000};
    // Bytes of a body the gate waits for before a worker takes the request (a smaller body
    // arrives whole first), so a client that sends its body slowly holds no worker.
    size_t bodyWindowBytes = 16 * 1024;
    // Bytes a second a body must keep up, after a second's grace, while a worker reads the rest.
    size_t minimumBodyRate = 16 * 1024;
    // Bytes of a body as it travels (after that the connection fails); the server's limit on
    // what it keeps is smaller and answers 413.
    size_t maximumWireBodyBytes = 20 * 1024 * 1024;
    // How long a kept-alive connection may stay silent before its next request.
    std::chrono::milliseconds idleDeadline{1'000};
    // Requests one connection may carry.
    size_t requestsPerConnection = 1000;
    // Threads for ordinary requests, and for the long polls, which may wait minutes each.
    size_t workerThreads = 64;
    size_t longPollThreads = 256;
    // Threads for requests whose body is still arriving when the gate lets them through: however
    // many such bodies trickle in just above the minimum rate, they wait for these threads and
    // never hold a worker that whole requests need.
    size_t bodyThreads = 16;
    // The most bytes of body a request line's endpoint takes; a larger declared length is refused
    // before any of it is waited for, with the whole HTTP answer (a 413) `bodyTooLargeAnswer`
    // gives. None: every length up to the wire's bound.
    std::function<size_t(std::string_view)> maximumBodyBytes;
    std::function<std::string(std::string_view)> bodyTooLargeAnswer;
    // Whether a request line ("GET /path HTTP/1.1") asks for a long poll.
    std::function<bool(std::string_view)> isLongPoll;
    // Called when a long poll finds every long-poll thread taken; it may end a held one early.
    std::function<void()> longPollWaiting;
};

} // namespace server

/*
 * Holds sockets in an epoll set until a request can be served without waiting on its client, then
 * passes them on by lane. Each held socket has a record in waiting_, and the gate's thread
 * alternates between closing expired records and inspecting sockets that have news. Inspection
 * only peeks, so the request is still whole in the kernel's buffer for whoever serves it. One
 * mutex guards the records and the stopping flag; it is held during inspection, and so during the
 * ready callback too.
 */
#include "Server/Core/ConnectionGate.h"

#include "Server/Core/RequestFraming.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string_view>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

// How long and how much a refused client may still send before its connection closes.
constexpr auto kLingerTime = std::chrono::seconds(2);
constexpr size_t kLingerBytes = 4 * 1024 * 1024;

constexpr std::string_view kContinueAnswer = "HTTP/1.1 100 Continue\r\n\r\n";

constexpr std::string_view kHeadersTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: text/plain\r\n"
    "Content-Length: 32\r\nConnection: close\r\n\r\nThe request's headers are too large.";

// Callers pass the head without its closing blank line, so "GET / HTTP/1.1", "Host: a" and
// "Accept: b" joined by line breaks count as 2 headers.
size_t countLines(std::string_view text) {
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

ConnectionGate::ConnectionGate(ConnectionLimits limits, Ready ready)
    : limits_(std::move(limits)), ready_(std::move(ready)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    // Started last, because run uses both descriptors at once.
    thread_ = std::thread([this] { run(); });
}

ConnectionGate::~ConnectionGate() {
    stop();
    ::close(wake_);
    ::close(epoll_);
}

void ConnectionGate::admit(int socket, uint64_t served) {
    Waiting waiting;
    waiting.served = served;
    // A new connection gets the time for headers straight away; one kept alive gets the shorter
    // silence limit until its next byte.
    waiting.deadline = Clock::now() + (served == 0 ? limits_.headDeadline : limits_.idleDeadline);
    watch(socket, waiting);
}

void ConnectionGate::closeLingering(int socket) {
    Waiting waiting;
    // The record is marked before it is watched, so the gate's first look already discards input
    // instead of parsing it as a request.
    linger(waiting);
    ::shutdown(socket, SHUT_WR);
    watch(socket, waiting);
}

void ConnectionGate::watch(int socket, Waiting waiting) {
    std::lock_guard lock(mutex_);
    if (stopping_) {
        ::close(socket);
        return;
    }
    // The record must exist before an event can be looked up. Bytes that arrived before the socket
    // was added still raise a first event, even with edge triggering.
    waiting_[socket] = waiting;
    epoll_event event{};
    // Edge-triggered: bytes left unread (only looked at) do not wake the gate again, new ones do.
    event.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
    event.data.fd = socket;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event) != 0) {
        waiting_.erase(socket);
        ::close(socket);
    }
}

void ConnectionGate::stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    uint64_t one = 1;
    // The counter is never read back, so the wake descriptor stays readable and epoll_wait cannot
    // sleep through the stop.
    [[maybe_unused]] auto written = ::write(wake_, &one, sizeof(one));
    // Joined without the lock, since the gate's thread needs it to see the flag and leave. After
    // the join nobody else inspects the remaining sockets.
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    for (const auto& [socket, waiting] : waiting_)
        ::close(socket);
    waiting_.clear();
}

// Erasing destroys the record, so references to it are dead afterwards. It comes before a close or
// hand-over, because the descriptor number may be reused once the socket is closed.
void ConnectionGate::forget(int socket) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
    waiting_.erase(socket);
}

void ConnectionGate::run() {
    std::vector<epoll_event> events(256);
    for (;;) {
        int timeout = 250;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            const auto now = Clock::now();
            for (auto it = waiting_.begin(); it != waiting_.end();) {
                if (it->second.deadline > now) {
                    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        it->second.deadline - now);
                    // Rounded up so the wait does not end just short of the deadline: 40.6 ms left
                    // gives 41. The cap of 250 ms bounds how late a deadline set during the wait
                    // is noticed.
                    timeout = std::min(timeout, int(left.count()) + 1);
                    ++it;
                    continue;
                }
                ::epoll_ctl(epoll_, EPOLL_CTL_DEL, it->first, nullptr);
                ::close(it->first);
                it = waiting_.erase(it);
            }
        }
        // Waits without the lock so other threads can admit sockets meanwhile. An interrupted wait
        // returns -1, which skips the loop below and starts another round.
        int count = ::epoll_wait(epoll_, events.data(), int(events.size()), timeout);
        std::lock_guard lock(mutex_);
        for (int i = 0; i < count && !stopping_; ++i) {
            const int socket = events[size_t(i)].data.fd;
            if (socket == wake_) continue;
            auto found = waiting_.find(socket);
            if (found != waiting_.end()) inspect(socket, found->second);
        }
    }
}

void ConnectionGate::inspect(int socket, Waiting& waiting) {
    if (waiting.lingering) {
        char discarded[16384];
        // Reads until nothing is left, because an edge-triggered socket gives no new event for
        // bytes already there. With the 4 MiB budget, the 256th full read of 16 KiB uses it up and
        // closes the socket.
        for (;;) {
            ssize_t count = ::recv(socket, discarded, sizeof(discarded), MSG_DONTWAIT);
            if (count < 0 && errno == EAGAIN && waiting.discardBudget > 0) return;
            if (count <= 0 || size_t(count) >= waiting.discardBudget) {
                forget(socket);
                ::close(socket);
                return;
            }
            waiting.discardBudget -= size_t(count);
        }
    }
    std::string& head = peeked_;
    // By default 32768 + 16384 + 1 = 49153 bytes: the largest head, a full body window and one
    // byte more.
    head.resize(limits_.maximumHeadBytes + limits_.bodyWindowBytes + 1);
    ssize_t count = ::recv(socket, head.data(), head.size(), MSG_PEEK | MSG_DONTWAIT);
    if (count < 0 && errno == EAGAIN) return;
    if (count <= 0) {
        forget(socket);
        ::close(socket);
        return;
    }
    head.resize(size_t(count));
    // The first byte replaces the idle deadline with the one for headers. This happens once, so
    // trickling bytes cannot keep extending it.
    if (!waiting.sawBytes) {
        waiting.sawBytes = true;
        waiting.deadline = Clock::now() + limits_.headDeadline;
    }
    const size_t end = head.find("\r\n\r\n");
    // With a limit of 32768, a blank line found at 32764 just fits. At 32765 the head counts as
    // incomplete, and since more than 32768 bytes are present it is refused as too large.
    const bool complete = end != std::string::npos && end + 4 <= limits_.maximumHeadBytes;
    const std::string_view lines =
        complete ? std::string_view(head).substr(0, end) : std::string_view(head);
    // Each header line follows a line break; the request line is not counted.
    const bool tooMany =
        countLines(lines.substr(0, limits_.maximumHeadBytes)) > limits_.maximumHeaderCount;
    const bool tooLarge = !complete && head.size() > limits_.maximumHeadBytes;
    if (tooMany || tooLarge) {
        refuse(socket, waiting, kHeadersTooLarge);
        return;
    }
    if (!complete) return;
    const RequestFraming framing = RequestFraming::of(lines);
    const std::string_view requestLine = lines.substr(0, lines.find("\r\n"));
    // Judged from the declared length, so an oversized body is refused before the gate waits for
    // it.
    if (framing.body == RequestFraming::Body::Length && limits_.maximumBodyBytes &&
        framing.contentLength > limits_.maximumBodyBytes(requestLine)) {
        refuse(socket, waiting, limits_.bodyTooLargeAnswer(requestLine));
        return;
    }
    const std::string_view received = std::string_view(head).substr(end + 4);
    if (!framing.hasArrived(received, limits_.bodyWindowBytes)) {
        // The body deadline is also set only once, however many pieces the body comes in.
        if (!waiting.headDone) {
            waiting.headDone = true;
            waiting.deadline = Clock::now() + limits_.bodyDeadline;
        }
        // Such a client may hold its body back until it is told to go on, so the answer is sent
        // from here, and once only.
        if (framing.expectsContinue && !waiting.continued) {
            waiting.continued = true;
            [[maybe_unused]] auto sent =
                ::send(socket, kContinueAnswer.data(), kContinueAnswer.size(),
                       MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        return;
    }
    const bool longPoll = limits_.isLongPoll && limits_.isLongPoll(requestLine);
    // Asking again without a window tells a body that is all here from one whose first window has
    // merely filled.
    const Lane lane = longPoll ? Lane::LongPoll
                      : framing.hasArrived(received, std::numeric_limits<size_t>::max())
                          ? Lane::Whole
                          : Lane::BodyFollows;
    // Copied out first, because forget destroys the record that waiting refers to.
    const uint64_t served = waiting.served;
    const bool continued = waiting.continued;
    forget(socket);
    // Runs with mutex_ held, so the callback must hand the socket to another thread; calling admit
    // or closeLingering from inside it would deadlock.
    ready_(socket, lane, served, continued);
}

void ConnectionGate::refuse(int socket, Waiting& waiting, std::string_view answer) {
    char discarded[16384];
    // Empties the buffer first, as closing a socket with unread input can reset the connection and
    // lose the answer.
    while (::recv(socket, discarded, sizeof(discarded), MSG_DONTWAIT) > 0) {
    }
    [[maybe_unused]] auto sent =
        ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(socket, SHUT_WR);
    // The socket stays watched under the same record, so later input lands in the discarding
    // branch of inspect.
    linger(waiting);
}

void ConnectionGate::linger(Waiting& waiting) {
    waiting.lingering = true;
    waiting.discardBudget = kLingerBytes;
    waiting.deadline = Clock::now() + kLingerTime;
}

} // namespace server

/*
 * Waits with poll before reading or writing, so a silent client costs a bounded time. read serves
 * a byte-by-byte caller from a buffered line and a larger request straight from the socket; both
 * routes take their bytes through readDirect, the one place that uses up the byte bound. The time
 * allowed for further reads grows with the bytes counted there. A failure sets failed_, after
 * which reads are refused, while writes are still tried.
 */
#include "Server/Core/GatedSocketStream.h"

#include <algorithm>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace server {

namespace {

// Each write waits at most this long for a client that does not read.
constexpr auto kWriteWait = std::chrono::seconds(5);

// Reads may fall this far behind the minimum rate.
constexpr auto kRateGrace = std::chrono::seconds(1);

// What the library writes to a client that asked to be told before it sends the body.
constexpr std::string_view kContinueStatus = "HTTP/1.1 100 Continue";

// A head line longer than this is taken in several parts.
constexpr size_t kLineChunk = 1024;

// An address of another family leaves ip empty and port as the caller had it.
void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof(text));
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof(text));
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

} // namespace

GatedSocketStream::GatedSocketStream(int socket, Bounds bounds, bool continued)
    : socket_(socket), bounds_(bounds), start_(std::chrono::steady_clock::now()),
      bytesLeft_(bounds.maximumBytes), continued_(continued) {}

// The time allowed grows with what the client has sent: at a minimum rate of 1000 with 3000 bytes
// received, the next bytes are due 1 + 3 = 4 seconds after the start, or at the fixed deadline if
// that is sooner.
std::chrono::steady_clock::time_point GatedSocketStream::readDeadline() const {
    if (bounds_.minimumRate == 0) return bounds_.deadline;
    const auto received = static_cast<double>(bounds_.maximumBytes - bytesLeft_);
    const auto due =
        start_ + kRateGrace +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(received / static_cast<double>(bounds_.minimumRate)));
    return std::min(bounds_.deadline, due);
}

bool GatedSocketStream::waitFor(short events, std::chrono::steady_clock::time_point until) const {
    for (;;) {
        // Rounded up, so a remainder under a millisecond does not become a wait of zero that gives
        // up before the deadline.
        auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // Past the deadline what has already arrived is still taken: the bounds are on a client
        // that falls behind, not on a server slow to read what it sent.
        pollfd ready{socket_, events, 0};
        int count = ::poll(&ready, 1, int(std::max<int64_t>(left.count(), 0)));
        // An error or hang-up also gives a positive count; the recv or send that follows reports
        // it.
        if (count > 0) return true;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 || left.count() <= 0) return false;
    }
}

bool GatedSocketStream::is_readable() const {
    return !failed_ && (hasLine() || waitFor(POLLIN, readDeadline()));
}

bool GatedSocketStream::is_writable() const {
    return waitFor(POLLOUT, std::chrono::steady_clock::now() + kWriteWait);
}

ssize_t GatedSocketStream::read(char* pointer, size_t size) {
    if (failed_) return -1;
    if (!hasLine()) {
        if (bytesLeft_ == 0 || !waitFor(POLLIN, readDeadline())) {
            failed_ = true;
            return -1;
        }
        if (size > 1) return readDirect(pointer, size);
        if (ssize_t count = readLine(); count <= 0) return count;
    }
    size_t count = std::min(size, line_.size() - lineUsed_);
    std::copy_n(line_.data() + lineUsed_, count, pointer);
    lineUsed_ += count;
    return ssize_t(count);
}

// Peeks first, then consumes up to the newline: if "Host: a\r\nAcc" is waiting, only the first 9
// bytes are taken. With no newline in sight, all that was peeked is taken and a later call goes on
// from there.
ssize_t GatedSocketStream::readLine() {
    char peeked[kLineChunk];
    ssize_t count = ::recv(socket_, peeked, std::min(sizeof(peeked), bytesLeft_), MSG_PEEK);
    if (count <= 0) {
        failed_ = true;
        return count;
    }
    const char* end = std::find(peeked, peeked + count, '\n');
    line_.resize(end == peeked + count ? size_t(count) : size_t(end - peeked) + 1);
    lineUsed_ = 0;
    count = readDirect(line_.data(), line_.size());
    line_.resize(count > 0 ? size_t(count) : 0);
    return count;
}

ssize_t GatedSocketStream::readDirect(char* pointer, size_t size) {
    ssize_t count = ::recv(socket_, pointer, std::min(size, bytesLeft_), 0);
    if (count <= 0) {
        failed_ = true;
        return count;
    }
    bytesLeft_ -= size_t(count);
    return count;
}

ssize_t GatedSocketStream::write(const char* pointer, size_t size) {
    // Reported as fully written so the library carries on; the flag is cleared, so only the first
    // such status is swallowed.
    if (continued_ && std::string_view(pointer, size).starts_with(kContinueStatus)) {
        continued_ = false;
        return ssize_t(size);
    }
    if (!is_writable()) {
        failed_ = true;
        return -1;
    }
    // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
    // SIGPIPE, which by default ends the process. Fewer bytes than size may go out, and the count
    // tells the caller.
    ssize_t count = ::send(socket_, pointer, size, MSG_NOSIGNAL);
    if (count < 0) failed_ = true;
    return count;
}

void GatedSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

void GatedSocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

} // namespace server

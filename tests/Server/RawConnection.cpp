/*
 * Speaks TCP to a loopback port through plain POSIX sockets. All reading goes through one receive
 * step that appends to a single buffer, so the status can be read first and the whole answer,
 * status line included, afterwards. A connection that could not be opened keeps the socket at -1,
 * and later sends and reads then fail at once.
 */
#include "tests/Server/RawConnection.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qvtest {

RawConnection::RawConnection(int port, const std::string& from) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The source port stays 0, which lets the system pick a free one; only the address is fixed by
    // the bind.
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ >= 0 &&
        (::bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof(source)) != 0 ||
         ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)) {
        ::close(socket_);
        // Marks the connection as not open and keeps the destructor from closing the descriptor
        // again.
        socket_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (socket_ >= 0) ::close(socket_);
}

bool RawConnection::send(std::string_view bytes) {
    while (socket_ >= 0 && !bytes.empty()) {
        // The system may take only part of the bytes, so the loop sends the rest. MSG_NOSIGNAL
        // turns a write to a closed connection into an error instead of a signal that would end
        // the test process.
        ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(size_t(sent));
    }
    return socket_ >= 0;
}

bool RawConnection::receive(std::chrono::steady_clock::time_point deadline) {
    if (socket_ < 0) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Past the deadline, what has already arrived is still taken.
    pollfd ready{socket_, POLLIN, 0};
    // A negative time-out would make poll wait forever, so time already overrun counts as 0.
    if (::poll(&ready, 1, int(std::max<int64_t>(left.count(), 0))) <= 0) return false;
    char buffer[16384];
    ssize_t count = ::recv(socket_, buffer, sizeof(buffer), 0);
    // Zero is an orderly close and a negative count an error such as a reset; both count as
    // closed. A time-out returned earlier and leaves the flag alone.
    if (count <= 0) {
        closed_ = true;
        return false;
    }
    received_.append(buffer, size_t(count));
    return true;
}

std::optional<int> RawConnection::status(std::chrono::milliseconds bound) {
    // Fixed once before the loop, so bytes that trickle in cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (received_.find("\r\n") == std::string::npos)
        if (!receive(deadline)) break;
    if (!received_.starts_with("HTTP/1.") || received_.size() < 12) return std::nullopt;
    // In "HTTP/1.1 403" the code fills positions 9 to 11, hence the minimum of twelve characters
    // above.
    return std::stoi(received_.substr(9, 3));
}

std::string RawConnection::readToClose(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (receive(deadline)) {
    }
    return received_;
}

bool RawConnection::closesWithin(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (receive(deadline)) {
    }
    return closed_;
}

} // namespace qvtest

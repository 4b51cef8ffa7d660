#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qvtest {

// One TCP connection to a loopback port, for what a well-behaved client never sends: bytes one at
// a time, endless headers, bodies of any framing. Every read waits at most its bound.
class RawConnection {
public:
    // `from`: the loopback address the connection comes from (any of 127.0.0.0/8), so a test
    // can speak as several addresses.
    explicit RawConnection(int port, const std::string& from = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool isOpen() const { return socket_ >= 0; }
    // False once the server has closed or reset the connection.
    bool send(std::string_view bytes);
    // The status of the answer's first line; empty when none came within the bound (a bound of
    // zero takes only what has arrived).
    std::optional<int> status(std::chrono::milliseconds bound);
    // Everything until the server closes, or what came within the bound.
    std::string readToClose(std::chrono::milliseconds bound);
    // True when the server closed the connection within the bound.
    bool closesWithin(std::chrono::milliseconds bound);

private:
    // Appends what arrives before the deadline; false on close, error or time-out.
    bool receive(std::chrono::steady_clock::time_point deadline);

    int socket_ = -1;
    bool closed_ = false;
    std::string received_;
};

} // namespace qvtest

#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace server {

// One request's reading and writing on a connection the gate let through: reads end at the
// request's deadline, when the bytes fall behind a minimum rate (after a second's grace) and
// after a bound of bytes, so a client that sends a body slowly or without end holds a request
// thread only that long; bytes that have already arrived are read whatever the time. Any ending
// fails the connection.
class GatedSocketStream final : public httplib::Stream {
public:
    struct Bounds {
        std::chrono::steady_clock::time_point deadline;
        size_t maximumBytes = 0;
        // Bytes a second; 0 asks for none.
        size_t minimumRate = 0;
    };

    // `continued`: the gate has already told the client "100 Continue", so the library's own
    // telling is not sent again.
    GatedSocketStream(int socket, Bounds bounds, bool continued);

    // True once a read passed the deadline or the bound, or the connection failed.
    bool failed() const { return failed_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* pointer, size_t size) override;
    ssize_t write(const char* pointer, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return socket_; }

private:
    bool waitFor(short events, std::chrono::steady_clock::time_point until) const;
    // When the next read must have bytes: the deadline, or sooner for a client behind the rate.
    std::chrono::steady_clock::time_point readDeadline() const;
    bool hasLine() const { return lineUsed_ < line_.size(); }
    ssize_t readLine();
    ssize_t readDirect(char* pointer, size_t size);

    int socket_;
    Bounds bounds_;
    std::chrono::steady_clock::time_point start_;
    size_t bytesLeft_;
    bool continued_;
    bool failed_ = false;
    // The head is read one byte at a time; a whole line is taken from the socket at once, never
    // more, so the next request on the connection stays in the socket.
    std::string line_;
    size_t lineUsed_ = 0;
};

} // namespace server

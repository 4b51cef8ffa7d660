#pragma once

#include <cstddef>
#include <string_view>

namespace server {

// How a request's body is framed, read from its head, so the gate can tell whether the body
// has arrived before a worker takes the request.
struct RequestFraming {
    enum class Body { None, Length, Chunked };

    Body body = Body::None;
    size_t contentLength = 0;
    // "Expect: 100-continue": the client waits to be told before it sends the body.
    bool expectsContinue = false;

    // From the request line and headers, without the blank line that ends them. A length that
    // cannot be read counts as no body: the library refuses the request once a worker reads it.
    static RequestFraming of(std::string_view head);

    // Whether `received` (the bytes after the head) hold the whole body or at least `window` of
    // it. Chunks framed wrongly count as arrived, so the library answers their fault.
    bool hasArrived(std::string_view received, size_t window) const;
};

} // namespace server

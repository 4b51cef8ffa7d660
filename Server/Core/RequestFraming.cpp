/*
 * Works out from a request's head how its body is delimited, then judges from the bytes received
 * so far whether that body is complete. The header lines are walked once to record the framing;
 * the later check compares a length or walks the chunks. No progress is kept between checks, so a
 * chunked body is scanned from its first byte each time.
 */
#include "Server/Core/RequestFraming.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace server {

namespace {

enum class Chunks { Complete, Incomplete, Malformed };

// Longer chunk-size and trailer lines than this are not a client's.
constexpr size_t kMaximumLine = 4096;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Walks size line, data and CRLF in turn: "5\r\nhello\r\n0\r\n\r\n" moves at from 0 to 3, 8 and
// 10, reads the zero size, and finds the blank line at 13, so it is Complete.
Chunks scanChunks(std::string_view bytes) {
    size_t at = 0;
    for (;;) {
        const size_t lineEnd = bytes.find("\r\n", at);
        if (lineEnd == std::string_view::npos)
            return bytes.size() - at > kMaximumLine ? Chunks::Malformed : Chunks::Incomplete;
        const std::string_view line = bytes.substr(at, lineEnd - at);
        const std::string_view digits = trimmed(line.substr(0, line.find(';')));
        size_t size = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
        // The whole field must be hexadecimal: "0x5" stops at the x and an overflowing size sets
        // error, so both are Malformed.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return Chunks::Malformed;
        at = lineEnd + 2;
        if (size == 0) {
            // Trailers, then the blank line.
            for (;;) {
                const size_t trailerEnd = bytes.find("\r\n", at);
                if (trailerEnd == std::string_view::npos) return Chunks::Incomplete;
                if (trailerEnd == at) return Chunks::Complete;
                at = trailerEnd + 2;
            }
        }
        // Subtracting from the bytes in hand, rather than adding size to at, keeps a huge declared
        // size from wrapping round.
        if (size > bytes.size() - at || bytes.size() - at - size < 2) return Chunks::Incomplete;
        at += size;
        if (bytes.substr(at, 2) != "\r\n") return Chunks::Malformed;
        at += 2;
    }
}

} // namespace

RequestFraming RequestFraming::of(std::string_view head) {
    RequestFraming framing;
    // The first CRLF ends the request line; a head without one has no headers and keeps the
    // defaults.
    size_t at = head.find("\r\n");
    while (at != std::string_view::npos) {
        at += 2;
        const size_t end = std::min(head.find("\r\n", at), head.size());
        const std::string_view line = head.substr(at, end - at);
        at = end < head.size() ? end : std::string_view::npos;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (equalsIgnoringCase(name, "Content-Length")) {
            size_t length = 0;
            const auto [rest, error] =
                std::from_chars(value.data(), value.data() + value.size(), length);
            // Chunked wins whichever header comes first, and a length such as "12x" changes
            // nothing.
            if (error == std::errc() && rest == value.data() + value.size() &&
                framing.body != Body::Chunked) {
                framing.body = length > 0 ? Body::Length : Body::None;
                framing.contentLength = length;
            }
        } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
            // Only the last coding decides the framing: "gzip, chunked" counts as chunked.
            const size_t comma = value.rfind(',');
            const std::string_view last =
                trimmed(comma == std::string_view::npos ? value : value.substr(comma + 1));
            if (equalsIgnoringCase(last, "chunked")) framing.body = Body::Chunked;
        } else if (equalsIgnoringCase(name, "Expect")) {
            framing.expectsContinue = equalsIgnoringCase(value, "100-continue");
        }
    }
    return framing;
}

bool RequestFraming::hasArrived(std::string_view received, size_t window) const {
    switch (body) {
    case Body::None:
        return true;
    case Body::Length:
        // With a length of 10000 and a window of 4096, 4096 bytes are enough.
        return received.size() >= std::min(contentLength, window);
    case Body::Chunked:
        // The window is tested first, so a body that has filled it is not scanned.
        return received.size() >= window || scanChunks(received) != Chunks::Incomplete;
    }
    return true;
}

} // namespace server

#pragma once

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

// Compresses JSON answers for clients that accept it, at settings that keep a 200 KB feed page
// to a fraction of a millisecond of the server's time: brotli at quality 0 (17 times smaller),
// else gzip at level 1. cpp-httplib would compress them itself with brotli at its slowest setting,
// about half a second a page, which capped the server near a hundred pages a second. Answers that
// come compressed, or that the library would not compress, go out as they are.
class ResponseCompression {
public:
    static constexpr int kBrotliQuality = 0;
    static constexpr int kGzipLevel = 1;

    // Compresses an answer a route made, before the library writes it (its own post-routing
    // handlers come after its compression).
    static void compress(const httplib::Request& request, httplib::Response& response);
};

} // namespace server

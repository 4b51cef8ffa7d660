/*
 * Starts a real HTTP server on loopback whose handlers run their answers through the compression,
 * then asks it with different Accept-Encoding headers. It checks which coding is chosen for JSON,
 * that the decoded body equals the page, and that a picture goes out as it is.
 */
#include "Server/Compression/ResponseCompression.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// A server on loopback answering a JSON page and a picture, compressed as the sample server's
// answers are.
class CompressingServer {
public:
    // Built once and used both by the handler and for the comparison. The comma goes before each
    // entry but the first: {"id": 0},{"id": 1} and so on up to 1999.
    static inline const std::string kPage = [] {
        std::string page = "{\"items\": [";
        for (int i = 0; i < 2000; ++i)
            page += (i ? "," : "") + std::string("{\"id\": ") + std::to_string(i) + "}";
        return page + "]}";
    }();

    CompressingServer() {
        server_.Get("/page", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(kPage, "application/json");
            server::ResponseCompression::compress(request, response);
        });
        server_.Get("/picture", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(4000, 'p'), "image/png");
            server::ResponseCompression::compress(request, response);
        });
        // The port is bound before the thread starts, so its number is known by the time a test
        // asks for it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Bounded, so a server that fails to start leads to failed requests and not to an endless
        // loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }
    // Stopping makes the listening call return, and only then can the join finish. A std::thread
    // destroyed while still joinable would end the program.
    ~CompressingServer() {
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

} // namespace

TEST(ResponseCompression, JSONGoesOutInTheFastestCodingTheClientTakes) {
    CompressingServer server;
    // An empty coding means that no Content-Encoding header is sent. Brotli wins although it is
    // named third and zstd is offered too. A q of 0 rules a coding out, so "br;q=0, gzip;q=0.5"
    // leaves gzip and "gzip;q=0" leaves nothing.
    const struct {
        const char* accepted;
        const char* coding;
    } cases[] = {
        {"deflate, gzip, br, zstd", "br"},
        {"gzip", "gzip"},
        {"br;q=0, gzip;q=0.5", "gzip"},
        {"", ""},
        {"identity", ""},
        {"gzip;q=0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accepted);
        httplib::Client client("127.0.0.1", server.port());
        const auto answer = client.Get("/page", {{"Accept-Encoding", c.accepted}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->get_header_value("Content-Encoding"), c.coding);
        // The client undoes the coding; what arrives is the page.
        EXPECT_EQ(answer->body, CompressingServer::kPage);
        EXPECT_TRUE(answer->get_header_value("Content-Type").starts_with("application/json"));
    }
    // Four thousand equal bytes would shrink very well, so it is the content type, not the size,
    // that keeps the picture uncompressed.
    httplib::Client client("127.0.0.1", server.port());
    const auto picture = client.Get("/picture", {{"Accept-Encoding", "br, gzip"}});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_header_value("Content-Encoding"), "");
    EXPECT_EQ(picture->body.size(), 4000u);
}

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

class FramePacer;
class PageSessions;
class ScreenFeed;
class WebInput;
class WebServer;

// The browser front end: an HTTP server on 127.0.0.1 whose page shows the live screen and the
// text dump, and turns the pointer, the wheel and keys into touches, scrolling and typing as they
// happen. The server answers on its own threads; everything that touches the screen runs on the
// main queue. The screen is drawn after every input and whenever the main loop ran something, at
// most once a display frame, and what changed streams to the page. Only requests addressed to the
// loopback host are answered, inputs must come as JSON, every request but the page's load must
// carry the token of a page the front end served, and the page may not be framed, so other web
// sites in the member's browser can neither drive the client, nor hold its threads, nor push the
// open page out. Create and destroy it on the main thread.
class WebFrontEnd {
public:
    static constexpr uint16_t kDefaultPort = 8375;
    // How long an input waits for the main queue before the page is told the client is busy.
    static constexpr double kInputTimeout = 5;

    // Port 0 takes any free port.
    static std::unique_ptr<WebFrontEnd> start(uint16_t port, std::string* error,
                                              double inputTimeout = kInputTimeout);
    // A port number from 0 to 65535 written in decimal; empty for anything else.
    static std::optional<uint16_t> parsePort(std::string_view text);

    ~WebFrontEnd();
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>/".
    std::string address() const;

private:
    explicit WebFrontEnd(std::unique_ptr<WebServer> server);
    void route();

    std::unique_ptr<WebServer> server_;
    std::shared_ptr<ScreenFeed> feed_;
    std::shared_ptr<WebInput> input_;
    std::shared_ptr<PageSessions> pages_;
    std::shared_ptr<FramePacer> pacer_;
    std::thread thread_;
    uint16_t port_ = 0;
    std::chrono::duration<double> inputTimeout_{kInputTimeout};
};

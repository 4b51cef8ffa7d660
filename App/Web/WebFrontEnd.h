#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace platform {
class Timer;
} // namespace platform

class ScreenFeed;
class WebInput;
class WebServer;

// The browser front end: an HTTP server on 127.0.0.1 whose page shows the live screen and the
// text dump, and turns clicks, drags and keys into touches and typing. The server answers on its
// own threads; everything that touches the screen runs on the main queue. The screen is drawn
// again after every input and every kRefreshInterval, and the page hears of each change. Only
// requests addressed to the loopback host are answered, and inputs must come as JSON, so other
// web sites in the member's browser cannot drive the client. Create and destroy it on the main
// thread.
class WebFrontEnd {
public:
    static constexpr uint16_t kDefaultPort = 8375;
    static constexpr double kRefreshInterval = 0.25;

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
    std::shared_ptr<platform::Timer> refreshTimer_;
    std::thread thread_;
    uint16_t port_ = 0;
    std::chrono::duration<double> inputTimeout_{kInputTimeout};
};

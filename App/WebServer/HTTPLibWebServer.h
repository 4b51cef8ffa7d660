#pragma once

#include "App/Web/WebServer.h"

#include <httplib.h>

// The browser front end's server on cpp-httplib.
class HTTPLibWebServer final : public WebServer {
public:
    HTTPLibWebServer();

    uint16_t bind(const std::string& host, uint16_t port) override;
    void setLimits(size_t maxBodyBytes, std::chrono::seconds keepAlive) override;
    void setGuard(Guard guard) override;
    void get(const std::string& pattern, Handler handler) override;
    void post(const std::string& pattern, Handler handler) override;
    void listen() override;
    void stop() override;

private:
    httplib::Server server_;
};

// What WebServerLibrary resolves: a new server, which the caller owns.
extern "C" __attribute__((visibility("default"))) WebServer* quovanaMakeWebServer();

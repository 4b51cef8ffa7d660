#pragma once

#include <filesystem>
#include <memory>

class WebServer;

// The browser front end's HTTP server lives in a library of its own, loaded when the front end
// starts: the HTTP library it is built on loads OpenSSL and sets it up at load, which cost a
// quarter of every start of the client, most of which never serve a page.
struct WebServerLibrary {
    static constexpr const char* kFileName = "libquovana_web_server.so";

    // Loaded on first use from the folder "lib" beside the running program's folder, and kept
    // for the life of the process. Throws std::runtime_error naming the library when it cannot
    // be loaded.
    static const WebServerLibrary& shared();
    // Resolves the server's maker in the library at this path; throws std::runtime_error naming
    // the library, or the call it lacks.
    static WebServerLibrary load(const std::filesystem::path& path);

    std::unique_ptr<WebServer> makeServer() const;

    WebServer* (*make)();
};

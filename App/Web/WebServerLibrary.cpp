/*
 * Finds the web server's shared library relative to the running executable, resolves its factory
 * function and wraps the raw pointer this returns in a unique_ptr.
 */
#include "App/Web/WebServerLibrary.h"

#include "App/Web/WebServer.h"
#include "Platform/Foundation/LoadedLibrary.h"

#include <stdexcept>
#include <string>

namespace {

constexpr const char* kMakeServer = "quovanaMakeWebServer";

} // namespace

const WebServerLibrary& WebServerLibrary::shared() {
    // If the initializer throws, the static stays uninitialized and the next call tries again.
    static const WebServerLibrary library = [] {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) throw std::runtime_error("Cannot find the running program: " + error.message());
        // A program at /opt/q/bin/app looks in /opt/q/lib.
        return load(program.parent_path().parent_path() / "lib" / kFileName);
    }();
    return library;
}

WebServerLibrary WebServerLibrary::load(const std::filesystem::path& path) {
    // Servers made from it may live until the process ends.
    const platform::LoadedLibrary library(path.string());
    WebServerLibrary server{};
    library.resolve(kMakeServer, server.make);
    return server;
}

std::unique_ptr<WebServer> WebServerLibrary::makeServer() const {
    return std::unique_ptr<WebServer>(make());
}

#include "App/Web/WebServerLibrary.h"

#include "App/Web/WebServer.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace {

constexpr const char* kMakeServer = "quovanaMakeWebServer";

} // namespace

const WebServerLibrary& WebServerLibrary::shared() {
    static const WebServerLibrary library = [] {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) throw std::runtime_error("Cannot find the running program: " + error.message());
        return load(program.parent_path().parent_path() / "lib" / kFileName);
    }();
    return library;
}

WebServerLibrary WebServerLibrary::load(const std::filesystem::path& path) {
    // Never closed: servers made from it may live until the process ends.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        throw std::runtime_error("Cannot load " + path.string() + ": " +
                                 (reason ? reason : "unknown error"));
    }
    void* make = dlsym(library, kMakeServer);
    if (!make) throw std::runtime_error(path.string() + " has no " + kMakeServer);
    return WebServerLibrary{reinterpret_cast<WebServer* (*)()>(make)};
}

std::unique_ptr<WebServer> WebServerLibrary::makeServer() const {
    return std::unique_ptr<WebServer>(make());
}

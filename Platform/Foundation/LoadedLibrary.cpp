/*
 * Opens a shared library on construction and looks up its calls by name, throwing when either step
 * fails.
 */
#include "Platform/Foundation/LoadedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace platform {

// RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load, not a
// later call.
LoadedLibrary::LoadedLibrary(std::string fileName)
    : fileName_(std::move(fileName)), handle_(dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_) return;
    const char* reason = dlerror();
    throw std::runtime_error("Cannot load " + fileName_ + ": " +
                             (reason ? reason : "unknown error"));
}

void* LoadedLibrary::address(const char* name) const {
    void* address = dlsym(handle_, name);
    if (!address) throw std::runtime_error(fileName_ + " has no " + name);
    return address;
}

} // namespace platform

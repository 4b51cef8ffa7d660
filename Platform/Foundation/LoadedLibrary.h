#pragma once

#include <string>

namespace platform {

// A shared library opened at run time, when first needed, and never closed: what it hands out
// (handles, its global state, objects it made) may live until the process ends.
class LoadedLibrary {
public:
    // Throws std::runtime_error naming the file when it cannot be loaded.
    explicit LoadedLibrary(std::string fileName);

    // Sets `function` to the library's call of this name; throws std::runtime_error naming the
    // library and the call when it lacks it.
    template <typename Function> void resolve(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name) const;

    std::string fileName_;
    void* handle_;
};

} // namespace platform

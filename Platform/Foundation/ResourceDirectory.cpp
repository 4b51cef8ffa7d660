/*
 * Picks the resource folder from the environment, the source tree or the executable's place; only
 * the source folder is checked for existence.
 */
#include "Platform/Foundation/ResourceDirectory.h"

#include <cstdlib>

namespace platform {

std::filesystem::path resourceDirectory() {
    // An empty variable counts as unset.
    if (const char* configured = std::getenv("QUOVANA_RESOURCES"); configured && *configured) {
        return configured;
    }
    std::error_code error;
    std::filesystem::path source = QUOVANA_SOURCE_RESOURCES_DIR;
    if (std::filesystem::is_directory(source, error)) return source;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link, the path is relative to the working directory.
    if (error) return "Resources";
    return executable.parent_path() / "Resources";
}

} // namespace platform

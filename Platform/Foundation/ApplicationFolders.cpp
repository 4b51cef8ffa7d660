/*
 * Works out where the application keeps its files and makes the folders on demand. All paths grow
 * from dataDirectory, which picks the base from the environment. Failures to create a folder are
 * not reported, so a returned path may not exist and the caller learns of it on first use.
 */
#include "Platform/Foundation/ApplicationFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A variable set to nothing counts as unset, so the next fallback gets its turn.
const char* nonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path homeDirectory() {
    if (const char* home = nonEmptyVariable("HOME")) return home;
    // The entry lies in storage that a later getpwuid may overwrite; returning a path copies the
    // name out at once.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path created(std::filesystem::path folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace

std::filesystem::path ApplicationFolders::dataDirectory() {
    std::filesystem::path folder;
    if (const char* home = nonEmptyVariable("QUOVANA_HOME")) {
        folder = home;
    } else if (const char* data = nonEmptyVariable("XDG_DATA_HOME");
               data && std::filesystem::path(data).is_absolute()) {
        // A relative XDG_DATA_HOME is passed over, since it would shift with the working
        // directory.
        folder = std::filesystem::path(data) / "quovana";
    } else {
        folder = homeDirectory() / ".local" / "share" / "quovana";
    }
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        // Parents get the usual permissions. Only the last folder is made with mkdir, which
        // restricts it from the moment it exists; a folder already there keeps its mode.
        std::filesystem::create_directories(folder.parent_path(), error);
        // The keychain and the session live here: other users get no access.
        ::mkdir(folder.c_str(), 0700);
    }
    return folder;
}

std::filesystem::path ApplicationFolders::documents() {
    return created(dataDirectory() / "Documents");
}

std::filesystem::path ApplicationFolders::library() {
    return created(dataDirectory() / "Library");
}

std::filesystem::path ApplicationFolders::caches() {
    return created(library() / "Caches");
}

std::filesystem::path ApplicationFolders::temporary() {
    return created(dataDirectory() / "tmp");
}

} // namespace platform

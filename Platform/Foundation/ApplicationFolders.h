#pragma once

#include <filesystem>

namespace platform {

// The application's own folders. Each call reads the environment afresh (tests point
// QUOVANA_HOME elsewhere) and creates the folder when it is missing.
class ApplicationFolders {
public:
    // QUOVANA_HOME, else $XDG_DATA_HOME/quovana, else ~/.local/share/quovana; owner-only when
    // created here.
    static std::filesystem::path dataDirectory();
    static std::filesystem::path documents();
    static std::filesystem::path library();
    static std::filesystem::path caches();
    static std::filesystem::path temporary();
};

} // namespace platform

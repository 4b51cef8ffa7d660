#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// The domain of file errors; the code is the errno value.
inline constexpr const char* kPOSIXErrorDomain = "NSPOSIXErrorDomain";
// The user-info key under which a file error names the path concerned.
inline constexpr const char* kFilePathErrorKey = "NSFilePath";

// File operations on paths. Thread-safe; errors are returned, never thrown.
class FileManager {
public:
    static bool exists(const std::filesystem::path& path);
    static bool isDirectory(const std::filesystem::path& path);
    // Size of a regular file; nothing for a folder or a missing file.
    static std::optional<uint64_t> size(const std::filesystem::path& path);
    // Removes a file, or a folder with everything in it. A missing item is an error.
    [[nodiscard]] static std::optional<QVError> remove(const std::filesystem::path& path);
    // Creates the folder and any missing parents; an existing folder is fine.
    [[nodiscard]] static std::optional<QVError>
    createDirectories(const std::filesystem::path& path);
    // Replaces the file in one step: the bytes go to a temporary file in the same folder, which
    // is flushed to disk and then renamed over the target. A crash leaves the old file or the
    // new one, never a mix; a leftover temporary file is named ".<name>.tmp-XXXXXX" and is
    // owner-only until it is complete, whatever `mode` the file gets. The folder must exist.
    [[nodiscard]] static std::optional<QVError>
    writeAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0600);
    // Removes the temporary files that interrupted atomic writes of `path` left behind. Only for
    // a caller that knows no write of that file is running.
    static void removeTemporaries(const std::filesystem::path& path);
    // The whole content of a readable regular file; nothing otherwise.
    static std::optional<std::string> readAll(const std::filesystem::path& path);

    // A file error for `path` from an errno value.
    static QVError errorWithCode(int code, const std::filesystem::path& path);
};

} // namespace platform

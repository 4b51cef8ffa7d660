#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// Reads a regular file in pieces, so a large file never has to fit in memory (uploads, archives).
class FileReader {
public:
    // Opens the file; error() tells whether that worked.
    explicit FileReader(const std::filesystem::path& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The first error met, from opening or reading.
    const std::optional<QVError>& error() const { return error_; }
    // The file's size when it was opened.
    uint64_t size() const { return size_; }
    // Reads up to `capacity` bytes; 0 at the end of the file or after an error.
    size_t read(char* buffer, size_t capacity);

private:
    std::filesystem::path path_;
    int fd_ = -1;
    uint64_t size_ = 0;
    std::optional<QVError> error_;
};

} // namespace platform

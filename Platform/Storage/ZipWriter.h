#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

inline constexpr const char* kZipErrorDomain = "com.quovana.platform.zip";

// Builds a zip archive of deflated entries. The archive is written under a temporary name
// beside its path and appears there only when close() succeeds; any failure, or destroying the
// writer before close(), removes it, so no partial archive is ever left. After a failure every
// call returns an error.
class ZipWriter {
public:
    enum ErrorCode : int64_t {
        CreateFailed = 1,
        InvalidName = 2,
        ReadFailed = 3,
        WriteFailed = 4,
        NotOpen = 5,
    };

    static std::shared_ptr<ZipWriter> create(const std::filesystem::path& path,
                                             std::optional<QVError>& error);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // `name` is the entry's relative path inside the archive ("qv_log.csv", "logs/a.txt").
    [[nodiscard]] std::optional<QVError> addFile(const std::filesystem::path& source,
                                                 const std::string& name);
    [[nodiscard]] std::optional<QVError> addData(std::span<const uint8_t> bytes,
                                                 const std::string& name);
    // Finishes the archive and moves it to its path.
    [[nodiscard]] std::optional<QVError> close();

private:
    ZipWriter(std::filesystem::path path, std::string temporary, void* zip);
    [[nodiscard]] std::optional<QVError> beginEntry(const std::string& name, std::time_t modified,
                                                    uint64_t size);
    [[nodiscard]] std::optional<QVError> write(const void* bytes, size_t size);
    [[nodiscard]] std::optional<QVError> endEntry();
    // Drops the archive under construction and returns the error that caused it.
    QVError fail(int64_t code, const std::string& description);

    const std::filesystem::path path_;
    const std::string temporary_;
    void* zip_;
};

} // namespace platform

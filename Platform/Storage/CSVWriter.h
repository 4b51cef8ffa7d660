#pragma once

#include "Platform/Foundation/QVError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kCSVErrorDomain = "com.quovana.platform.csv";
inline constexpr char kCSVDelimiter = ';';

// Writes rows of UTF-8 fields, one line per row ending in "\n", fields separated by ';'. A field
// holding ';', '"', CR or LF is quoted with its quotes doubled; a row of one empty field is
// written as "" so it reads back as itself.
class CSVWriter {
public:
    enum ErrorCode : int64_t { WriteFailed = 2 };

    static std::string stringFromRows(const std::vector<std::vector<std::string>>& rows);
    // Replaces the file with the rows in one step (owner-only); the folder must exist.
    [[nodiscard]] static std::optional<QVError>
    writeRowsToFile(const std::vector<std::vector<std::string>>& rows,
                    const std::filesystem::path& path);
};

} // namespace platform

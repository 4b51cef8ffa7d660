#pragma once

#include "Platform/Foundation/QVError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads every row of text written as CSVWriter writes it (';' between fields, quoted fields may
// hold ';', doubled quotes and line breaks). Lines may end in LF, CRLF or CR; an empty line is a
// row without fields. A stray quote or an unterminated quoted field is an error naming the line.
class CSVReader {
public:
    enum ErrorCode : int64_t { Malformed = 1, ReadFailed = 3 };

    static std::vector<std::vector<std::string>> rowsFromString(std::string_view text,
                                                                std::optional<QVError>& error);
    static std::vector<std::vector<std::string>> rowsFromFile(const std::filesystem::path& path,
                                                              std::optional<QVError>& error);
};

} // namespace platform

#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The request and event log on disk: a ';'-separated file whose first row is the header and whose
// other rows run newest first. Not thread-safe: the logger uses it from its one serial queue.
class QVLogFile {
public:
    using Row = std::vector<std::string>;

    // Once the file is larger than this before a row is added, the oldest row goes with it.
    static constexpr uint64_t kMaximumSize = 0x100000;

    explicit QVLogFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    static const Row& headerRow();

    // Adds the rows in the order given, each as the newest, as if each were written on its own:
    // the header first when the log is new, one oldest row dropped for each row added while the
    // file is over the limit. The file is replaced in one step, so a failed write leaves the old
    // log. A log that cannot be read is moved aside to unreadablePath() and a new one begun.
    std::optional<QVError> addRows(const std::vector<Row>& rows);
    // Every row, the header first; empty when there is no log.
    std::vector<Row> rows(std::optional<QVError>& error) const;
    std::filesystem::path unreadablePath() const;

private:
    std::filesystem::path path_;
};

/*
 * Keeps the log by rewriting it whole: each batch reads every row back, inserts the new ones below
 * the header, trims the tail and writes the result out. The size is taken from disk once, then
 * tracked by the serialised length of each row added or dropped.
 */
#include "Classes/Core/Utils/QVLogger/QVLogFile.h"

#include "Platform/Foundation/FileManager.h"
#include "Platform/Storage/CSVReader.h"
#include "Platform/Storage/CSVWriter.h"

#include <filesystem>

namespace {

uint64_t lineSize(const QVLogFile::Row& row) {
    return platform::CSVWriter::stringFromRows({row}).size();
}

} // namespace

QVLogFile::QVLogFile(std::filesystem::path path) : path_(std::move(path)) {}

const QVLogFile::Row& QVLogFile::headerRow() {
    // Never destroyed: the log queue may still write while the process exits.
    static const Row* header = new Row{"Timestamp",  "Request",        "Processing Time (in ms)",
                                       "Sent Bytes", "Received Bytes", "Status Code",
                                       "App Version"};
    return *header;
}

std::filesystem::path QVLogFile::unreadablePath() const {
    auto aside = path_;
    aside.replace_extension(".unreadable.csv");
    return aside;
}

std::vector<QVLogFile::Row> QVLogFile::rows(std::optional<QVError>& error) const {
    error.reset();
    if (!platform::FileManager::exists(path_)) return {};
    return platform::CSVReader::rowsFromFile(path_, error);
}

std::optional<QVError> QVLogFile::addRows(const std::vector<Row>& rows) {
    if (rows.empty()) return std::nullopt;
    std::optional<QVError> readError;
    std::vector<Row> log = this->rows(readError);
    uint64_t size = platform::FileManager::size(path_).value_or(0);
    // Rows and size must be reset together: a stale size could make the new log drop rows at once.
    // The result of the rename is ignored, so logging goes on either way.
    if (readError) {
        std::error_code ignored;
        std::filesystem::rename(path_, unreadablePath(), ignored);
        log.clear();
        size = 0;
    }
    for (const Row& row : rows) {
        // Judged before this row is counted: at exactly 1,048,576 bytes nothing is dropped, at
        // 1,048,577 one row goes.
        const bool overLimit = size > kMaximumSize;
        if (log.empty()) {
            log.push_back(headerRow());
            size += lineSize(log.front());
        }
        // Index 1 is just below the header, which the step above guarantees.
        log.insert(log.begin() + 1, row);
        size += lineSize(row);
        if (overLimit) {
            size -= lineSize(log.back());
            log.pop_back();
        }
    }
    return platform::CSVWriter::writeRowsToFile(log, path_);
}

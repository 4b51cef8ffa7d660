/*
 * Builds delimiter-separated text in memory from rows of fields, quoting a field whose content
 * would break the row apart, and hands the finished text to an atomic file write whose failure
 * comes back as a CSV error.
 */
#include "Platform/Storage/CSVWriter.h"

#include "Platform/Foundation/FileManager.h"

namespace platform {

namespace {

void appendField(std::string& line, const std::string& field) {
    // Plain text goes out unchanged; a;b becomes "a;b", and 5" becomes "5""" because each inner
    // quote is doubled.
    if (field.find_first_of(";\"\r\n") == std::string::npos) {
        line += field;
        return;
    }
    line += '"';
    for (char c : field) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

} // namespace

std::string CSVWriter::stringFromRows(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        // Without the quotes this row would be a blank line, which CSVReader takes for a row
        // without fields.
        if (row.size() == 1 && row.front().empty()) {
            text += "\"\"";
        } else {
            for (size_t i = 0; i < row.size(); ++i) {
                if (i > 0) text += kCSVDelimiter;
                appendField(text, row[i]);
            }
        }
        text += '\n';
    }
    return text;
}

std::optional<QVError> CSVWriter::writeRowsToFile(const std::vector<std::vector<std::string>>& rows,
                                                  const std::filesystem::path& path) {
    if (auto failure = FileManager::writeAtomically(path, stringFromRows(rows))) {
        return QVError{kCSVErrorDomain,
                       WriteFailed,
                       {{kQVLocalizedDescriptionKey, "cannot write " + path.filename().string() +
                                                         ": " + failure->localizedDescription()}}};
    }
    return std::nullopt;
}

} // namespace platform

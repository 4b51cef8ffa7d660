/*
 * Turns CSV text into rows in a single pass, one character at a time, with the state deciding what
 * a quote, delimiter or line break means. Characters gather in a field, fields in a row, and rows
 * may differ in length. On malformed input the error is set and no rows come back, not even the
 * finished ones. Success leaves the error untouched, so callers should pass it in empty.
 */
#include "Platform/Storage/CSVReader.h"

#include "Platform/Foundation/FileManager.h"
#include "Platform/Storage/CSVWriter.h"

namespace platform {

namespace {

// FieldStart differs from LineStart in that a delimiter has already promised another field.
// QuoteInQuoted has met a quote that either closes the field or begins a doubled one; the next
// character tells.
enum class State { LineStart, FieldStart, Unquoted, Quoted, QuoteInQuoted };

QVError csvError(int64_t code, const std::string& description) {
    return QVError{kCSVErrorDomain, code, {{kQVLocalizedDescriptionKey, description}}};
}

QVError malformed(const std::string& what, size_t line) {
    return csvError(CSVReader::Malformed, what + " on line " + std::to_string(line));
}

} // namespace

std::vector<std::vector<std::string>> CSVReader::rowsFromString(std::string_view text,
                                                                std::optional<QVError>& error) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    State state = State::LineStart;
    size_t line = 1;

    auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has no specified content, so it is cleared before reuse.
        field.clear();
    };
    auto endRow = [&](size_t& i) {
        // A blank line therefore gives a row with no fields, while a line ending in a delimiter
        // gives a last empty field.
        if (state != State::LineStart) endField();
        rows.push_back(std::move(row));
        row.clear();
        // Steps the caller's index over the second half of "\r\n", so the pair ends one row, not
        // two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++line;
        state = State::LineStart;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool lineBreak = c == '\n' || c == '\r';
        switch (state) {
        case State::LineStart:
        case State::FieldStart:
        case State::Unquoted:
            if (lineBreak) {
                endRow(i);
            } else if (c == kCSVDelimiter) {
                endField();
                state = State::FieldStart;
            } else if (c == '"' && state != State::Unquoted) {
                state = State::Quoted;
            } else if (c == '"') {
                error = malformed("a quote inside an unquoted field", line);
                return {};
            } else {
                field += c;
                state = State::Unquoted;
            }
            break;
        case State::Quoted:
            if (c == '"') {
                state = State::QuoteInQuoted;
            } else {
                // Counts "\r\n" once, at its "\n"; both characters still go into the field.
                if (c == '\n' || (c == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) {
                    ++line;
                }
                field += c;
            }
            break;
        case State::QuoteInQuoted:
            if (c == '"') {
                // A doubled quote stands for one: "a""b" in the text yields a"b.
                field += '"';
                state = State::Quoted;
            } else if (c == kCSVDelimiter) {
                endField();
                state = State::FieldStart;
            } else if (lineBreak) {
                endRow(i);
            } else {
                error = malformed("text after a closing quote", line);
                return {};
            }
            break;
        }
    }
    if (state == State::Quoted) {
        // The line reported is where the text ran out, not where the quote opened.
        error = malformed("a quoted field without its closing quote", line);
        return {};
    }
    // Adds a last row that has no line break. Text ending in a break is back at LineStart and gets
    // no extra row.
    if (state != State::LineStart) {
        endField();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::vector<std::string>> CSVReader::rowsFromFile(const std::filesystem::path& path,
                                                              std::optional<QVError>& error) {
    auto text = FileManager::readAll(path);
    if (!text) {
        // Names only the file, leaving its folder out of the message.
        error = csvError(ReadFailed, "cannot read " + path.filename().string());
        return {};
    }
    return rowsFromString(*text, error);
}

} // namespace platform

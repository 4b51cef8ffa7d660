#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace platform {

class Database;

// A compiled statement: bind values, step through the rows, reset, and run it again.
// Parameter indexes start at 1; names are written as in the SQL (":key"). Column indexes
// start at 0; reading a column that does not exist gives NULL's value (0, empty).
// A failed bind is kept and returned by the next step(), so it can never pass unseen.
// Not for use from two threads at once.
class Statement {
public:
    enum class ColumnType { Integer, Float, Text, Blob, Null };

    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bindNull(int index);
    Statement& bindInt64(int index, int64_t value);
    Statement& bindDouble(int index, double value);
    Statement& bindText(int index, std::string_view value);
    // Binds the text without copying it: it must stay unchanged until the statement is reset.
    Statement& bindTextInPlace(int index, std::string_view value);
    Statement& bindBlob(int index, std::span<const uint8_t> value);
    Statement& bindNull(const std::string& name);
    Statement& bindInt64(const std::string& name, int64_t value);
    Statement& bindDouble(const std::string& name, double value);
    Statement& bindText(const std::string& name, std::string_view value);
    Statement& bindBlob(const std::string& name, std::span<const uint8_t> value);

    // True when a row is ready to read; false when the statement is done or failed (error set).
    bool step(std::optional<QVError>& error);
    // Rewinds the statement and clears its bindings and any kept bind error.
    void reset();

    int columnCount() const;
    std::string columnName(int index) const;
    ColumnType columnType(int index) const;
    bool columnIsNull(int index) const { return columnType(index) == ColumnType::Null; }
    int64_t columnInt64(int index) const;
    double columnDouble(int index) const;
    std::string columnText(int index) const;
    // The column's text where SQLite holds it: valid until the next step or reset.
    std::string_view columnTextView(int index) const;
    std::vector<uint8_t> columnBlob(int index) const;

private:
    friend class Database;

    Statement(std::shared_ptr<Database> database, sqlite3_stmt* statement);
    int indexOf(const std::string& name);
    void check(int result);
    bool hasColumn(int index) const;

    std::shared_ptr<Database> database_;
    sqlite3_stmt* statement_;
    std::optional<QVError> bindError_;
    bool hasRow_ = false;
};

} // namespace platform

/*
 * Runs a prepared SQLite statement: values are bound, rows are stepped through and columns are
 * read from the current row. A failed bind is not returned but held, which lets binds be chained,
 * and the next step reports it instead of running. To run the statement again, reset it first,
 * then bind, then step until false. Column reads depend on the row flag that step sets and reset
 * clears, so outside a row they give empty or zero values.
 */
#include "Platform/Storage/Statement.h"

#include "Platform/Storage/Database.h"

#include <sqlite3.h>

namespace platform {

namespace {

// SQLite binds NULL for a null pointer; an empty value must stay an empty value.
const char kEmpty[] = "";

} // namespace

Statement::Statement(std::shared_ptr<Database> database, sqlite3_stmt* statement)
    : database_(std::move(database)), statement_(statement) {}

Statement::~Statement() {
    // Runs before the members are destroyed, so the database reference is still held while the
    // statement is finalized.
    sqlite3_finalize(statement_);
}

void Statement::check(int result) {
    // The first failure is kept; later ones in the same chain do not replace it.
    if (result != SQLITE_OK && !bindError_) bindError_ = database_->errorWithCode(result);
}

int Statement::indexOf(const std::string& name) {
    int index = sqlite3_bind_parameter_index(statement_, name.c_str());
    // SQLite numbers parameters from 1, so 0 means the name is unknown. The name must include its
    // prefix, as in ":id".
    if (index == 0 && !bindError_) {
        bindError_ = QVError{kDatabaseErrorDomain,
                             SQLITE_RANGE,
                             {{kQVLocalizedDescriptionKey, "no parameter named " + name}}};
    }
    return index;
}

Statement& Statement::bindNull(int index) {
    check(sqlite3_bind_null(statement_, index));
    return *this;
}

Statement& Statement::bindInt64(int index, int64_t value) {
    check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

Statement& Statement::bindDouble(int index, double value) {
    check(sqlite3_bind_double(statement_, index, value));
    return *this;
}

// SQLite copies the bytes during the call, so the caller may change or free them afterwards.
Statement& Statement::bindText(int index, std::string_view value) {
    const char* text = value.empty() ? kEmpty : value.data();
    check(
        sqlite3_bind_text64(statement_, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

// SQLite keeps only the pointer: the bytes must stay alive and unchanged until the parameter is
// bound again or the statement is reset.
Statement& Statement::bindTextInPlace(int index, std::string_view value) {
    const char* text = value.empty() ? kEmpty : value.data();
    check(sqlite3_bind_text64(statement_, index, text, value.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
}

Statement& Statement::bindBlob(int index, std::span<const uint8_t> value) {
    const void* bytes = value.empty() ? static_cast<const void*>(kEmpty) : value.data();
    check(sqlite3_bind_blob64(statement_, index, bytes, value.size(), SQLITE_TRANSIENT));
    return *this;
}

// In the named forms an unknown name binds nothing, and the error indexOf recorded surfaces at the
// next step.
Statement& Statement::bindNull(const std::string& name) {
    if (int index = indexOf(name)) bindNull(index);
    return *this;
}

Statement& Statement::bindInt64(const std::string& name, int64_t value) {
    if (int index = indexOf(name)) bindInt64(index, value);
    return *this;
}

Statement& Statement::bindDouble(const std::string& name, double value) {
    if (int index = indexOf(name)) bindDouble(index, value);
    return *this;
}

Statement& Statement::bindText(const std::string& name, std::string_view value) {
    if (int index = indexOf(name)) bindText(index, value);
    return *this;
}

Statement& Statement::bindBlob(const std::string& name, std::span<const uint8_t> value) {
    if (int index = indexOf(name)) bindBlob(index, value);
    return *this;
}

// False means either the end of the rows or a failure; only a failure writes to the error, so the
// caller passes one that is empty beforehand.
bool Statement::step(std::optional<QVError>& error) {
    hasRow_ = false;
    if (bindError_) {
        error = bindError_;
        return false;
    }
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        hasRow_ = true;
        return true;
    }
    if (result != SQLITE_DONE) error = database_->errorWithCode(result);
    return false;
}

void Statement::reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the bindings. Clearing them drops pointers to texts bound in place and
    // leaves every parameter NULL until it is bound again.
    sqlite3_clear_bindings(statement_);
    bindError_.reset();
    hasRow_ = false;
}

int Statement::columnCount() const {
    return sqlite3_column_count(statement_);
}

// SQLite's column calls are undefined without a current row or with an index out of range, so the
// value readers check here first.
bool Statement::hasColumn(int index) const {
    return hasRow_ && index >= 0 && index < columnCount();
}

std::string Statement::columnName(int index) const {
    if (index < 0 || index >= columnCount()) return {};
    const char* name = sqlite3_column_name(statement_, index);
    return name ? name : std::string();
}

// Ask before reading the value in another type: after a conversion SQLite no longer defines the
// type it reports.
Statement::ColumnType Statement::columnType(int index) const {
    if (!hasColumn(index)) return ColumnType::Null;
    switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER:
        return ColumnType::Integer;
    case SQLITE_FLOAT:
        return ColumnType::Float;
    case SQLITE_TEXT:
        return ColumnType::Text;
    case SQLITE_BLOB:
        return ColumnType::Blob;
    default:
        return ColumnType::Null;
    }
}

// A NULL also reads as 0; columnType tells it from a stored zero.
int64_t Statement::columnInt64(int index) const {
    return hasColumn(index) ? sqlite3_column_int64(statement_, index) : 0;
}

double Statement::columnDouble(int index) const {
    return hasColumn(index) ? sqlite3_column_double(statement_, index) : 0.0;
}

std::string Statement::columnText(int index) const {
    return std::string(columnTextView(index));
}

// The view points into SQLite's memory and ends with the next step or reset, or with a conversion
// of the same column; columnText returns a copy that outlives them.
std::string_view Statement::columnTextView(int index) const {
    if (!hasColumn(index)) return {};
    // The text first, then its size: sqlite3_column_text may convert the value to text.
    const unsigned char* text = sqlite3_column_text(statement_, index);
    int size = sqlite3_column_bytes(statement_, index);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(size)};
}

std::vector<uint8_t> Statement::columnBlob(int index) const {
    if (!hasColumn(index)) return {};
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, index));
    int size = sqlite3_column_bytes(statement_, index);
    // SQLite gives a null pointer for a zero-length blob as well as for NULL, so both come back
    // empty.
    if (!bytes) return {};
    return std::vector<uint8_t>(bytes, bytes + size);
}

} // namespace platform

/*
 * Opens SQLite connections and runs SQL on them, turning result codes into errors that carry
 * SQLite's own message. open() configures the connection and proves the file readable before
 * handing it out. exec() compiles and runs a text piece by piece, while prepare() compiles a
 * single statement for the caller to bind and step. Both give each Statement a shared pointer to
 * the connection, so a Database has to be owned by a shared_ptr before either is called.
 */
#include "Platform/Storage/Database.h"

#include "Platform/Storage/Statement.h"

#include <sqlite3.h>

#include <climits>

namespace platform {

namespace {

QVError databaseError(int code, const std::string& description) {
    return QVError{kDatabaseErrorDomain, code, {{kQVLocalizedDescriptionKey, description}}};
}

// True when the text holds no statement (only blanks, semicolons and comments).
bool holdsNoStatement(sqlite3* db, const char* begin, const char* end) {
    // Compiles piece after piece: blanks and comments compile to nothing and merely move `next`
    // on. Text that fails to compile counts as holding a statement, and a piece that makes no
    // progress ends the loop instead of repeating for ever.
    while (begin < end) {
        sqlite3_stmt* compiled = nullptr;
        const char* next = begin;
        int result = sqlite3_prepare_v2(db, begin, static_cast<int>(end - begin), &compiled, &next);
        sqlite3_finalize(compiled);
        if (result != SQLITE_OK || compiled || next <= begin) return false;
        begin = next;
    }
    return true;
}

} // namespace

std::shared_ptr<Database> Database::open(const std::filesystem::path& path,
                                         const OpenOptions& options,
                                         std::optional<QVError>& error) {
    int flags = options.oneThreadAtATime ? SQLITE_OPEN_NOMUTEX : SQLITE_OPEN_FULLMUTEX;
    if (options.readOnly) {
        flags |= SQLITE_OPEN_READONLY;
    } else {
        flags |= SQLITE_OPEN_READWRITE | (options.create ? SQLITE_OPEN_CREATE : 0);
    }
    sqlite3* handle = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and its message has to be read
        // before the handle is closed. Without a handle, only the code can be put into words.
        error = databaseError(result, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result));
        sqlite3_close(handle);
        return nullptr;
    }
    // From here the shared pointer owns the handle, so the early returns below close it.
    std::shared_ptr<Database> database(new Database(handle));
    sqlite3_extended_result_codes(handle, 1);
    auto milliseconds = options.busyTimeout.count();
    // The wait is clamped to what SQLite's int can hold: -5 becomes 0, which means no waiting, and
    // anything above INT_MAX becomes INT_MAX.
    sqlite3_busy_timeout(handle, static_cast<int>(std::min<decltype(milliseconds)>(
                                     std::max<decltype(milliseconds)>(milliseconds, 0), INT_MAX)));

    // SQLite reads the file lazily; reading the schema now makes a foreign or damaged file fail
    // here, with its own message, instead of at some later statement.
    if (auto failure = database->exec("SELECT count(*) FROM sqlite_master")) {
        error = failure;
        return nullptr;
    }
    if (options.writeAheadLog) {
        auto statement = database->prepare("PRAGMA journal_mode=WAL", error);
        if (!statement) return nullptr;
        if (!statement->step(error) || statement->columnText(0) != "wal") {
            if (!error)
                error = databaseError(SQLITE_CANTOPEN, "write-ahead logging is not available");
            return nullptr;
        }
    }
    return database;
}

Database::~Database() {
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so those
    // must be gone by now.
    sqlite3_close(db_);
}

QVError Database::errorWithCode(int code) const {
    // Call this straight after the failing call, since a later call on the connection replaces the
    // message.
    return databaseError(code, sqlite3_errmsg(db_));
}

std::optional<QVError> Database::exec(const std::string& sql) {
    const char* tail = sql.c_str();
    const char* end = tail + sql.size();
    while (tail < end) {
        sqlite3_stmt* compiled = nullptr;
        const char* next = tail;
        // Each statement is compiled only after the ones before it have run, so a text may create
        // a table and then fill it. An error stops the loop, but earlier statements keep their
        // effect.
        int result = sqlite3_prepare_v2(db_, tail, static_cast<int>(end - tail), &compiled, &next);
        if (result != SQLITE_OK) return errorWithCode(result);
        if (!compiled && next <= tail) break;
        tail = next;
        if (!compiled) continue;
        Statement statement(shared_from_this(), compiled);
        if (sqlite3_bind_parameter_count(compiled) > 0) {
            return databaseError(SQLITE_MISUSE,
                                 "exec takes no parameters; prepare and bind instead");
        }
        std::optional<QVError> error;
        // Rows are stepped over and dropped; the loop ends when the statement is done or sets
        // `error`.
        while (statement.step(error)) {
        }
        if (error) return error;
    }
    return std::nullopt;
}

std::shared_ptr<Statement> Database::prepare(const std::string& sql,
                                             std::optional<QVError>& error) {
    const char* end = sql.c_str() + sql.size();
    const char* tail = nullptr;
    sqlite3_stmt* compiled = nullptr;
    int result =
        sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &compiled, &tail);
    if (result != SQLITE_OK) {
        error = errorWithCode(result);
        return nullptr;
    }
    if (!compiled) {
        error = databaseError(SQLITE_MISUSE, "no statement to prepare");
        return nullptr;
    }
    std::shared_ptr<Statement> statement(new Statement(shared_from_this(), compiled));
    // "SELECT 1; -- note" passes, while "SELECT 1; SELECT 2" is refused.
    if (!holdsNoStatement(db_, tail, end)) {
        // A second statement would otherwise be dropped without a word.
        error = databaseError(SQLITE_MISUSE, "prepare takes exactly one statement");
        return nullptr;
    }
    return statement;
}

int32_t Database::userVersion(std::optional<QVError>& error) {
    auto statement = prepare("PRAGMA user_version", error);
    // A failure also gives 0, the same as a new database, so the caller has to look at `error`
    // before trusting the number.
    if (!statement || !statement->step(error)) return 0;
    return static_cast<int32_t>(statement->columnInt64(0));
}

std::optional<QVError> Database::setUserVersion(int32_t version) {
    // A pragma takes no bound parameters; the number is formatted here, never outside text.
    return exec("PRAGMA user_version = " + std::to_string(version));
}

} // namespace platform

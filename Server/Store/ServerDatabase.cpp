#include "Server/Store/ServerDatabase.h"

#include "Platform/Storage/Database.h"
#include "Platform/Storage/Statement.h"
#include "Server/Store/ServerSchema.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace server {

namespace {

[[noreturn]] void fail(const QVError& error) {
    throw std::runtime_error("Database error " + std::to_string(error.code) + ": " +
                             error.localizedDescription());
}

// The file holds every session's key: its folder is the owner's only, and so are the file and its
// journals, which SQLite makes with the file's own mode. Earlier folders are tightened too.
void keepOwnerOnly(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    fs::create_directories(file.parent_path());
    fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::replace);
    // O_CREAT without O_TRUNC leaves an existing database's content alone. Making a new file here,
    // before SQLite does, gives it the owner-only mode from its first moment.
    int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0) throw std::runtime_error("The database file could not be made.");
    ::close(made);
    // The mode given to open() applies only to a file it creates, so files left by an earlier run
    // get theirs here. A journal that does not exist is skipped.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path path = file.string() + suffix;
        std::error_code ignored;
        if (fs::exists(path, ignored))
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::replace, ignored);
    }
}

} // namespace

ServerDatabase::ServerDatabase(const std::filesystem::path& file) {
    keepOwnerOnly(file);
    platform::Database::OpenOptions options;
    options.writeAheadLog = true;
    std::optional<QVError> error;
    database_ = platform::Database::open(file, options, error);
    if (!database_) fail(*error);
    // SQLite does not store this setting in the file, so each connection sets it again for the
    // schema's REFERENCES clauses to be enforced. It has no effect inside a transaction, so it
    // must stay outside one.
    if (auto failure = database_->exec("PRAGMA foreign_keys = ON")) fail(*failure);
    // With the write-ahead log a commit survives the process ending without waiting for the
    // disk each time; only a power cut may lose the latest ones.
    if (auto failure = database_->exec("PRAGMA synchronous = NORMAL")) fail(*failure);
    migrate();
}

ServerDatabase::~ServerDatabase() = default;

// Absent text becomes SQL NULL, while text that is present but empty stays text.
ServerDatabase::Value ServerDatabase::nullable(const std::optional<std::string>& text) {
    if (text) return *text;
    return nullptr;
}

void ServerDatabase::migrate() {
    std::lock_guard lock(mutex_);
    std::optional<QVError> error;
    // Not updated by the loop below, so openedVersion() still tells the file's earlier version
    // after a migration.
    openedVersion_ = database_->userVersion(error);
    if (error) fail(*error);
    if (openedVersion_ > ServerSchema::kVersion)
        throw std::runtime_error("The data folder was written by a newer server.");
    // A file at version 0 with kVersion 1 runs the loop once, for version 1; a file already at 1
    // runs nothing.
    for (int32_t version = openedVersion_ + 1; version <= ServerSchema::kVersion; ++version) {
        // The tables and the version number commit together. If either fails, the file stays at
        // its former version and the next start tries the same step again.
        transaction([&] {
            if (auto failure = database_->exec(ServerSchema::migrationTo(version))) fail(*failure);
            if (auto failure = database_->setUserVersion(version)) fail(*failure);
        });
    }
}

// Call with mutex_ held: the compiled statement is shared by all callers using the same SQL text.
// The map keeps one entry per distinct text, so put changing values in parameters, not in the
// text.
std::shared_ptr<platform::Statement> ServerDatabase::prepared(const std::string& sql,
                                                              const std::vector<Value>& values) {
    auto& statement = statements_[sql];
    if (!statement) {
        std::optional<QVError> error;
        statement = database_->prepare(sql, error);
        if (!statement) {
            // The lookup above left an empty entry for this text. `statement` refers into that
            // entry and must not be used once it is erased.
            statements_.erase(sql);
            fail(*error);
        }
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    statement->reset();
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] fills the first placeholder.
        int index = static_cast<int>(i + 1);
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    statement->bindNull(index);
                } else if constexpr (std::is_same_v<T, int64_t>) {
                    statement->bindInt64(index, value);
                } else {
                    statement->bindText(index, value);
                }
            },
            values[i]);
    }
    return statement;
}

void ServerDatabase::execute(const std::string& sql, const std::vector<Value>& values) {
    query(sql, values);
}

std::vector<DatabaseRow> ServerDatabase::query(const std::string& sql,
                                               const std::vector<Value>& values) {
    std::lock_guard lock(mutex_);
    auto statement = prepared(sql, values);
    std::vector<DatabaseRow> rows;
    std::optional<QVError> error;
    // step() gives false both at the end of the rows and on failure, so `error` is examined after
    // the loop.
    while (statement->step(error)) {
        std::vector<DatabaseRow::Value> columns;
        int count = statement->columnCount();
        columns.reserve(count);
        for (int column = 0; column < count; ++column) {
            switch (statement->columnType(column)) {
            case platform::Statement::ColumnType::Integer:
                columns.emplace_back(statement->columnInt64(column));
                break;
            case platform::Statement::ColumnType::Float:
                columns.emplace_back(statement->columnDouble(column));
                break;
            case platform::Statement::ColumnType::Text:
            case platform::Statement::ColumnType::Blob:
                columns.emplace_back(statement->columnText(column));
                break;
            case platform::Statement::ColumnType::Null:
                columns.emplace_back(std::monostate());
                break;
            }
        }
        rows.emplace_back(std::move(columns));
    }
    // Comes before the error check so that a failed statement is reset too.
    statement->reset();
    if (error) fail(*error);
    return rows;
}

// Reads the whole result and keeps its first row, so a query that can match many rows should limit
// itself.
std::optional<DatabaseRow> ServerDatabase::queryOne(const std::string& sql,
                                                    const std::vector<Value>& values) {
    auto rows = query(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

// SQLite counts per connection, and all threads share this one. Run the change and this call
// inside one transaction() to keep another thread's statement from coming between them.
int64_t ServerDatabase::changes() {
    return queryOne("SELECT changes()")->integer(0);
}

// A savepoint opens a transaction when none is active and nests inside one otherwise. The repeated
// name is no problem, as SQLite takes the most recent match, so an inner call that throws undoes
// only its own work.
void ServerDatabase::transaction(const std::function<void()>& work) {
    std::lock_guard lock(mutex_);
    execute("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it
        // closes it, and with it the transaction if this was the outermost call.
        execute("ROLLBACK TO work");
        execute("RELEASE work");
        throw;
    }
    execute("RELEASE work");
}

} // namespace server

#include "Platform/Storage/ObjectCacheDatabase.h"

#include "Platform/Storage/Database.h"
#include "Platform/Storage/Statement.h"
#include "Platform/Storage/Transaction.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// "(0, ?1), (1, ?2), …" for keys, "(?1, ?2), (?3, ?4), …" for keys and values: numbered
// places only, never outside text.
std::string numberedKeys(size_t rows) {
    std::string text;
    for (size_t row = 0; row < rows; ++row) {
        if (row > 0) text += ", ";
        text += '(' + std::to_string(row) + ", ?" + std::to_string(row + 1) + ')';
    }
    return text;
}
std::string keysAndValues(size_t rows) {
    std::string text;
    for (size_t row = 0; row < rows; ++row) {
        if (row > 0) text += ", ";
        text += "(?" + std::to_string(2 * row + 1) + ", ?" + std::to_string(2 * row + 2) + ')';
    }
    return text;
}

} // namespace

std::unique_ptr<ObjectCacheDatabase> ObjectCacheDatabase::open(const std::filesystem::path& path,
                                                               std::optional<QVError>& error) {
    std::unique_ptr<ObjectCacheDatabase> cache(new ObjectCacheDatabase());
    Database::OpenOptions options;
    options.writeAheadLog = true;
    // Only the cache's serial queue uses it.
    options.oneThreadAtATime = true;
    cache->database_ = Database::open(path, options, error);
    if (!cache->database_) return nullptr;
    // A cache can be rebuilt from the server, so a crash may lose its latest writes. Its reads
    // and writes are of whole lists, which its pages serve once: a page cache of 512 KB, not
    // SQLite's 2 MB, which filled a page of the feed at a time as a member read on.
    error = cache->database_->exec("PRAGMA synchronous = NORMAL;"
                                   "PRAGMA cache_size = -512;"
                                   "CREATE TABLE IF NOT EXISTS objects ("
                                   "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);");
    if (error) return nullptr;
    cache->remove_ = cache->database_->prepare("DELETE FROM objects WHERE key = ?1", error);
    if (!error) cache->removeAll_ = cache->database_->prepare("DELETE FROM objects", error);
    if (error) return nullptr;
    return cache;
}

ObjectCacheDatabase::~ObjectCacheDatabase() = default;

std::optional<QVError> ObjectCacheDatabase::readValuesForKeys(
    std::span<const std::string_view> keys,
    const std::function<void(size_t index, std::string_view value)>& found) {
    // One read transaction instead of one per key, ended however the reader leaves: one left
    // open would hold every later statement inside it.
    struct ReadTransaction {
        Database& database;
        bool open;
        std::optional<QVError> end() {
            if (!std::exchange(open, false)) return std::nullopt;
            return database.exec("COMMIT");
        }
        ~ReadTransaction() { static_cast<void>(end()); }
    } transaction{*database_, keys.size() > kMaxRowsPerStatement && !database_->exec("BEGIN")};
    std::optional<QVError> error;
    for (size_t start = 0; start < keys.size() && !error; start += kMaxRowsPerStatement) {
        const size_t count = std::min(kMaxRowsPerStatement, keys.size() - start);
        const size_t rows = std::bit_ceil(count);
        auto* select = selectStatement(rows, error);
        if (!select) break;
        select->reset();
        for (size_t i = 0; i < count; ++i)
            select->bindTextInPlace(static_cast<int>(i + 1), keys[start + i]);
        // A NULL key matches no row.
        for (size_t i = count; i < rows; ++i)
            select->bindNull(static_cast<int>(i + 1));
        while (select->step(error))
            found(start + static_cast<size_t>(select->columnInt64(0)), select->columnTextView(1));
        select->reset();
    }
    if (auto failed = transaction.end(); failed && !error) error = std::move(failed);
    return error;
}

std::optional<QVError>
ObjectCacheDatabase::setValues(std::span<const std::string_view> keys,
                               const std::function<void(size_t index, std::string& value)>& write) {
    std::optional<QVError> error;
    Transaction transaction(*database_, error);
    if (error) return error;
    if (values_.size() < std::min(kMaxRowsPerStatement, keys.size()))
        values_.resize(std::min(kMaxRowsPerStatement, keys.size()));
    // However the write ends, a text grown large by one archive is not kept for the next.
    struct Trim {
        std::vector<std::string>& values;
        ~Trim() {
            for (auto& value : values) {
                if (value.capacity() > kKeptValueCapacity) std::string().swap(value);
            }
        }
    } trim{values_};
    for (size_t start = 0; start < keys.size();) {
        // Whole runs of the largest size, then the rest in falling powers of two.
        const size_t count = std::bit_floor(std::min(kMaxRowsPerStatement, keys.size() - start));
        auto* insert = insertStatement(count, error);
        if (!insert) return error;
        // Reset first: it lets go of the texts of the last run before they change.
        insert->reset();
        for (size_t i = 0; i < count; ++i) {
            write(start + i, values_[i]);
            const int place = static_cast<int>(2 * i);
            insert->bindTextInPlace(place + 1, keys[start + i])
                .bindTextInPlace(place + 2, values_[i]);
        }
        if (auto failed = run(*insert)) return failed;
        start += count;
    }
    return transaction.commit();
}

Statement* ObjectCacheDatabase::selectStatement(size_t rows, std::optional<QVError>& error) {
    auto& slot = selects_[static_cast<size_t>(std::countr_zero(rows))];
    // It walks the asked keys (CROSS JOIN keeps them the outer loop) and finds each through the
    // key's index: no table of them to build, and each row says which key it answers.
    if (!slot)
        slot = database_->prepare(
            "SELECT asked.column1, objects.value FROM (VALUES " + numberedKeys(rows) +
                ") AS asked CROSS JOIN objects ON objects.key = asked.column2",
            error);
    return slot.get();
}

Statement* ObjectCacheDatabase::insertStatement(size_t rows, std::optional<QVError>& error) {
    auto& slot = inserts_[static_cast<size_t>(std::countr_zero(rows))];
    // A key stored again keeps its row and only its value is rewritten: a replace would delete
    // the row and its key's index entry and insert both anew. Rows of one insert go in order,
    // so a later one for a key wins.
    if (!slot)
        slot = database_->prepare("INSERT INTO objects (key, value) VALUES " + keysAndValues(rows) +
                                      " ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                  error);
    return slot.get();
}

std::optional<QVError> ObjectCacheDatabase::removeValueForKey(const std::string& key) {
    remove_->reset();
    remove_->bindText(1, key);
    return run(*remove_);
}

std::optional<QVError> ObjectCacheDatabase::removeAllValues() {
    removeAll_->reset();
    return run(*removeAll_);
}

std::optional<QVError> ObjectCacheDatabase::run(Statement& statement) {
    std::optional<QVError> error;
    while (statement.step(error)) {
    }
    statement.reset();
    return error;
}

} // namespace platform

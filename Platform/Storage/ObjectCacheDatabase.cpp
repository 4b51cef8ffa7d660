#include "Platform/Storage/ObjectCacheDatabase.h"

#include "Platform/Storage/Database.h"
#include "Platform/Storage/Statement.h"
#include "Platform/Storage/Transaction.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

namespace platform {

namespace {

std::string_view keyOf(std::string_view key) {
    return key;
}
std::string_view keyOf(const std::pair<std::string_view, size_t>& asked) {
    return asked.first;
}

// "?1, ?2, …" or "(?1, ?2), (?3, ?4), …": numbered places only, never outside text.
std::string places(size_t rows, size_t perRow) {
    std::string text;
    for (size_t row = 0; row < rows; ++row) {
        if (row > 0) text += ", ";
        if (perRow > 1) text += '(';
        for (size_t i = 0; i < perRow; ++i) {
            if (i > 0) text += ", ";
            text += '?' + std::to_string(row * perRow + i + 1);
        }
        if (perRow > 1) text += ')';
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
    // A cache can be rebuilt from the server, so a crash may lose its latest writes.
    error = cache->database_->exec("PRAGMA synchronous = NORMAL;"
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
    // The keys of a run with their indexes, sorted, to tell which asked for a row.
    std::vector<std::pair<std::string_view, size_t>> asked;
    for (size_t start = 0; start < keys.size() && !error; start += kMaxRowsPerStatement) {
        const size_t count = std::min(kMaxRowsPerStatement, keys.size() - start);
        const size_t places = std::bit_ceil(count);
        auto* select = statement(selects_, places, error);
        if (!select) break;
        select->reset();
        asked.clear();
        for (size_t i = 0; i < count; ++i) {
            select->bindTextInPlace(static_cast<int>(i + 1), keys[start + i]);
            asked.emplace_back(keys[start + i], start + i);
        }
        // A NULL place matches no key.
        for (size_t i = count; i < places; ++i)
            select->bindNull(static_cast<int>(i + 1));
        std::sort(asked.begin(), asked.end());
        while (select->step(error)) {
            const auto key = select->columnTextView(0);
            auto [first, last] =
                std::equal_range(asked.begin(), asked.end(), key,
                                 [](const auto& a, const auto& b) { return keyOf(a) < keyOf(b); });
            for (; first != last; ++first)
                found(first->second, select->columnTextView(1));
        }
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
    // The texts of one statement's rows, each kept from run to run.
    std::vector<std::string> values(std::min(kMaxRowsPerStatement, keys.size()));
    for (size_t start = 0; start < keys.size();) {
        // Whole runs of the largest size, then the rest in falling powers of two.
        const size_t count = std::bit_floor(std::min(kMaxRowsPerStatement, keys.size() - start));
        auto* insert = statement(inserts_, count, error);
        if (!insert) return error;
        // Reset first: it lets go of the texts of the last run before they change.
        insert->reset();
        for (size_t i = 0; i < count; ++i) {
            write(start + i, values[i]);
            const int place = static_cast<int>(2 * i);
            insert->bindTextInPlace(place + 1, keys[start + i])
                .bindTextInPlace(place + 2, values[i]);
        }
        if (auto failed = run(*insert)) return failed;
        start += count;
    }
    return transaction.commit();
}

Statement* ObjectCacheDatabase::statement(Statements& statements, size_t rows,
                                          std::optional<QVError>& error) {
    auto& slot = statements[static_cast<size_t>(std::countr_zero(rows))];
    if (slot) return slot.get();
    // A key stored again keeps its row and only its value is rewritten: a replace would delete
    // the row and its key's index entry and insert both anew. Rows of one insert go in order,
    // so a later one for a key wins.
    slot = database_->prepare(&statements == &selects_
                                  ? "SELECT key, value FROM objects WHERE key IN (" +
                                        places(rows, 1) + ")"
                                  : "INSERT INTO objects (key, value) VALUES " + places(rows, 2) +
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

#include "Platform/Storage/ObjectCacheDatabase.h"

#include "Platform/Storage/Database.h"
#include "Platform/Storage/Statement.h"
#include "Platform/Storage/Transaction.h"

#include <utility>

namespace platform {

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
    cache->select_ = cache->database_->prepare("SELECT value FROM objects WHERE key = ?1", error);
    // A key stored again keeps its row and only its value is rewritten: a replace would delete
    // the row and its key's index entry and insert both anew.
    if (!error)
        cache->insert_ =
            cache->database_->prepare("INSERT INTO objects (key, value) VALUES (?1, ?2) "
                                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                      error);
    if (!error)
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
    } transaction{*database_, keys.size() > 1 && !database_->exec("BEGIN")};
    std::optional<QVError> error;
    for (size_t i = 0; i < keys.size() && !error; ++i) {
        select_->reset();
        select_->bindTextInPlace(1, keys[i]);
        if (select_->step(error)) found(i, select_->columnTextView(0));
    }
    select_->reset();
    if (auto failed = transaction.end(); failed && !error) error = std::move(failed);
    return error;
}

std::optional<QVError>
ObjectCacheDatabase::setValues(std::span<const std::string_view> keys,
                               const std::function<void(size_t index, std::string& value)>& write) {
    std::optional<QVError> error;
    Transaction transaction(*database_, error);
    if (error) return error;
    std::string value;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Reset first: it lets go of the buffer's last text before the buffer changes.
        insert_->reset();
        write(i, value);
        insert_->bindTextInPlace(1, keys[i]).bindTextInPlace(2, value);
        if (auto failed = run(*insert_)) return failed;
    }
    return transaction.commit();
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

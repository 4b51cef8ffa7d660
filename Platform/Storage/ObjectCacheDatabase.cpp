#include "Platform/Storage/ObjectCacheDatabase.h"

#include "Platform/Storage/Database.h"
#include "Platform/Storage/Statement.h"
#include "Platform/Storage/Transaction.h"

namespace platform {

std::unique_ptr<ObjectCacheDatabase> ObjectCacheDatabase::open(const std::filesystem::path& path,
                                                               std::optional<QVError>& error) {
    std::unique_ptr<ObjectCacheDatabase> cache(new ObjectCacheDatabase());
    Database::OpenOptions options;
    options.writeAheadLog = true;
    cache->database_ = Database::open(path, options, error);
    if (!cache->database_) return nullptr;
    // A cache can be rebuilt from the server, so a crash may lose its latest writes.
    error = cache->database_->exec("PRAGMA synchronous = NORMAL;"
                                   "CREATE TABLE IF NOT EXISTS objects ("
                                   "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);");
    if (error) return nullptr;
    cache->select_ = cache->database_->prepare("SELECT value FROM objects WHERE key = ?1", error);
    if (!error)
        cache->insert_ = cache->database_->prepare(
            "INSERT OR REPLACE INTO objects (key, value) VALUES (?1, ?2)", error);
    if (!error)
        cache->remove_ = cache->database_->prepare("DELETE FROM objects WHERE key = ?1", error);
    if (!error) cache->removeAll_ = cache->database_->prepare("DELETE FROM objects", error);
    if (error) return nullptr;
    return cache;
}

ObjectCacheDatabase::~ObjectCacheDatabase() = default;

std::vector<std::optional<std::string>>
ObjectCacheDatabase::valuesForKeys(const std::vector<std::string>& keys,
                                   std::optional<QVError>& error) {
    std::vector<std::optional<std::string>> values(keys.size());
    // One read transaction instead of one per key.
    const bool batch = keys.size() > 1 && !database_->exec("BEGIN");
    for (size_t i = 0; i < keys.size() && !error; ++i) {
        select_->reset();
        select_->bindText(1, keys[i]);
        if (select_->step(error)) values[i] = select_->columnText(0);
    }
    select_->reset();
    if (batch) {
        // A read transaction left open would hold every later statement inside it.
        if (auto failed = database_->exec("COMMIT"); failed && !error) error = std::move(failed);
    }
    return values;
}

std::optional<QVError>
ObjectCacheDatabase::setValues(const std::vector<std::pair<std::string, std::string>>& values) {
    std::optional<QVError> error;
    Transaction transaction(*database_, error);
    if (error) return error;
    for (const auto& [key, value] : values) {
        insert_->reset();
        insert_->bindText(1, key).bindText(2, value);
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

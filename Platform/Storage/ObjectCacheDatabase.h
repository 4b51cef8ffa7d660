#pragma once

#include "Platform/Foundation/QVError.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Database;
class Statement;

// The disk layer of the object cache: texts under string keys in one SQLite table, keys and
// values always bound as parameters. Not for use from two threads at once.
class ObjectCacheDatabase {
public:
    // nullptr and an error when the file cannot be opened or set up as the cache's database.
    static std::unique_ptr<ObjectCacheDatabase> open(const std::filesystem::path& path,
                                                     std::optional<QVError>& error);
    ~ObjectCacheDatabase();

    // One value per key, in order, read in one transaction; nullopt where the key is not stored.
    std::vector<std::optional<std::string>> valuesForKeys(const std::vector<std::string>& keys,
                                                          std::optional<QVError>& error);
    // All or none, in one transaction.
    [[nodiscard]] std::optional<QVError>
    setValues(const std::vector<std::pair<std::string, std::string>>& values);
    [[nodiscard]] std::optional<QVError> removeValueForKey(const std::string& key);
    [[nodiscard]] std::optional<QVError> removeAllValues();

private:
    ObjectCacheDatabase() = default;
    [[nodiscard]] std::optional<QVError> run(Statement& statement);

    std::shared_ptr<Database> database_;
    std::shared_ptr<Statement> select_;
    std::shared_ptr<Statement> insert_;
    std::shared_ptr<Statement> remove_;
    std::shared_ptr<Statement> removeAll_;
};

} // namespace platform

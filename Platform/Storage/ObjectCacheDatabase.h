#pragma once

#include "Platform/Foundation/QVError.h"

#include <array>
#include <bit>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

    // Reads the keys in one transaction and hands each stored value to `found` with its key's
    // index (in no set order), as SQLite holds it: valid only during the call. Stops at an error.
    [[nodiscard]] std::optional<QVError>
    readValuesForKeys(std::span<const std::string_view> keys,
                      const std::function<void(size_t index, std::string_view value)>& found);
    // Stores under each key the value `write` puts into the text it is handed (emptied or not),
    // all or none, in one transaction. Each text is a buffer reused for many keys.
    [[nodiscard]] std::optional<QVError>
    setValues(std::span<const std::string_view> keys,
              const std::function<void(size_t index, std::string& value)>& write);
    [[nodiscard]] std::optional<QVError> removeValueForKey(const std::string& key);
    [[nodiscard]] std::optional<QVError> removeAllValues();

private:
    // Statements of 1, 2, 4, … rows, up to kMaxRowsPerStatement: a list's hundreds of keys are
    // read and written by a few statements rather than one each, whose runs cost more than the
    // rows.
    static constexpr size_t kMaxRowsPerStatement = 64;
    // The most room a row's text keeps from one write to the next: far more than an object's
    // archive takes, far less than a long list's.
    static constexpr size_t kKeptValueCapacity = 4096;
    using Statements = std::array<std::shared_ptr<Statement>, std::bit_width(kMaxRowsPerStatement)>;

    ObjectCacheDatabase() = default;
    [[nodiscard]] std::optional<QVError> run(Statement& statement);
    // The statements reading `rows` keys and writing `rows` entries (a power of two), each
    // prepared on first use.
    Statement* selectStatement(size_t rows, std::optional<QVError>& error);
    Statement* insertStatement(size_t rows, std::optional<QVError>& error);

    std::shared_ptr<Database> database_;
    Statements selects_;
    Statements inserts_;
    // The texts of one statement's rows, each kept from run to run and from write to write.
    std::vector<std::string> values_;
    std::shared_ptr<Statement> remove_;
    std::shared_ptr<Statement> removeAll_;
};

} // namespace platform

#pragma once

#include "Server/Store/DatabaseRow.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {
class Database;
class Statement;
} // namespace platform

namespace server {

// The server's one SQLite file. Every statement runs under one lock, with its values bound as
// parameters and the compiled statement kept for the next call. Failures throw
// std::runtime_error; the request that caused one answers with a server error.
class ServerDatabase {
public:
    using Value = std::variant<std::nullptr_t, int64_t, std::string>;

    // Opens (or creates) the file and brings its schema to the current version.
    explicit ServerDatabase(const std::filesystem::path& file);
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    static Value nullable(const std::optional<std::string>& text);

    void execute(const std::string& sql, const std::vector<Value>& values = {});
    std::vector<DatabaseRow> query(const std::string& sql, const std::vector<Value>& values = {});
    std::optional<DatabaseRow> queryOne(const std::string& sql,
                                        const std::vector<Value>& values = {});
    // Rows changed by the last execute() of this thread's transaction or call.
    int64_t changes();
    // Runs `work` in one transaction, all other statements waiting; a throw rolls it back.
    void transaction(const std::function<void()>& work);
    // The schema version the file was at when it was opened (0 for a new file).
    int32_t openedVersion() const { return openedVersion_; }

private:
    std::shared_ptr<platform::Statement> prepared(const std::string& sql,
                                                  const std::vector<Value>& values);
    void migrate();

    std::recursive_mutex mutex_;
    std::shared_ptr<platform::Database> database_;
    std::unordered_map<std::string, std::shared_ptr<platform::Statement>> statements_;
    int32_t openedVersion_ = 0;
};

} // namespace server

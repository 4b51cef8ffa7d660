#pragma once

#include "Platform/Foundation/QVError.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace platform {

class Statement;

inline constexpr const char* kDatabaseErrorDomain = "com.quovana.platform.database";

// One SQLite connection. Values reach SQL only through the bound parameters of a Statement;
// exec() takes statements without parameters (schema changes, pragmas). Error codes are SQLite's
// extended result codes.
class Database : public std::enable_shared_from_this<Database> {
public:
    struct OpenOptions {
        bool readOnly = false;
        // Create the file when it is missing (ignored when read-only).
        bool create = true;
        // Write-ahead logging: readers do not wait for a writer.
        bool writeAheadLog = false;
        // How long a statement waits for another connection's lock before failing.
        std::chrono::milliseconds busyTimeout{5000};
        // For a connection its owner never uses from two threads at once: SQLite then takes no
        // lock of its own around each call.
        bool oneThreadAtATime = false;
    };

    // Opens the file and checks that it is a database: a corrupt or foreign file gives nullptr
    // and an error, never a crash.
    static std::shared_ptr<Database> open(const std::filesystem::path& path,
                                          const OpenOptions& options,
                                          std::optional<QVError>& error);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs statements that take no parameters, in order; a statement with a parameter is refused
    // and it and those after it do not run.
    [[nodiscard]] std::optional<QVError> exec(const std::string& sql);
    // Compiles exactly one statement, to be bound, stepped and reset as often as needed.
    std::shared_ptr<Statement> prepare(const std::string& sql, std::optional<QVError>& error);

    // The schema version kept in the file for migrations (0 in a new database).
    int32_t userVersion(std::optional<QVError>& error);
    [[nodiscard]] std::optional<QVError> setUserVersion(int32_t version);

private:
    friend class Statement;

    explicit Database(sqlite3* db) : db_(db) {}
    // The connection's latest error message under the given result code.
    QVError errorWithCode(int code) const;

    sqlite3* db_;
};

} // namespace platform

#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class Database;

// Stands in for the managed-object store library's default stack: one SQLite store by file name in
// the Documents folder, opened at launch and closed at termination. The store's own tables and
// migrations belong to its users; an unreadable file leaves no store and an error. Thread-safe.
class ManagedObjectStore {
public:
    // SQLite's code for a file that cannot be opened as a store.
    static constexpr int64_t kCantOpenError = 14;

    static std::optional<QVError> setupAutoMigratingStackWithStoreNamed(const std::string& name);
    static std::shared_ptr<Database> defaultStore();
    static std::optional<std::filesystem::path> defaultStorePath();
    static void cleanUp();

private:
    struct Stack {
        std::mutex mutex;
        std::shared_ptr<Database> store;
        std::optional<std::filesystem::path> path;
    };
    static Stack& stack();
};

} // namespace platform

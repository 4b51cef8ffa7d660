/*
 * Holds one process-wide store and its path behind a mutex. Setup opens a database in the
 * documents folder and installs it, the accessors hand out copies of the shared pointer, and
 * cleanUp() lets go of it.
 */
#include "Platform/Storage/ManagedObjectStore.h"

#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Storage/Database.h"

namespace platform {

ManagedObjectStore::Stack& ManagedObjectStore::stack() {
    static Stack shared;
    return shared;
}

std::optional<QVError>
ManagedObjectStore::setupAutoMigratingStackWithStoreNamed(const std::string& name) {
    const std::filesystem::path fileName(name);
    // The name must be a single path component: notes.sqlite passes, while a/b is refused because
    // its last component is only b.
    if (name.empty() || fileName.filename() != fileName || name == "." || name == "..") {
        return QVError{
            kDatabaseErrorDomain, kCantOpenError, {{kQVLocalizedDescriptionKey, "bad store name"}}};
    }
    const auto path = ApplicationFolders::documents() / fileName;
    std::error_code ignored;
    // A failure here is passed over because opening the file below then fails with an error of its
    // own.
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::optional<QVError> error;
    Database::OpenOptions options;
    options.writeAheadLog = true;
    auto store = Database::open(path, options, error);
    std::lock_guard lock(stack().mutex);
    // A failed open also drops the store set up before, so store and path are both set or both
    // empty.
    stack().store = store;
    stack().path = store ? std::optional(path) : std::nullopt;
    return error;
}

std::shared_ptr<Database> ManagedObjectStore::defaultStore() {
    std::lock_guard lock(stack().mutex);
    return stack().store;
}

std::optional<std::filesystem::path> ManagedObjectStore::defaultStorePath() {
    std::lock_guard lock(stack().mutex);
    return stack().path;
}

void ManagedObjectStore::cleanUp() {
    std::lock_guard lock(stack().mutex);
    // The connection closes only when the last caller holding the pointer lets go of it.
    stack().store.reset();
    stack().path.reset();
}

} // namespace platform

#include "Platform/Storage/Transaction.h"

#include "Platform/Storage/Database.h"

#include <sqlite3.h>

namespace platform {

Transaction::Transaction(Database& database, std::optional<QVError>& error) : database_(database) {
    // Immediate: the write lock is taken now, so a later statement cannot fail to upgrade it.
    if (auto failure = database_.exec("BEGIN IMMEDIATE")) {
        error = failure;
        return;
    }
    active_ = true;
}

Transaction::~Transaction() {
    // ROLLBACK fails only when SQLite has ended the transaction itself (after a full disk or an
    // I/O error), which leaves nothing to undo.
    if (active_) static_cast<void>(database_.exec("ROLLBACK"));
}

std::optional<QVError> Transaction::commit() {
    if (!active_) {
        return QVError{kDatabaseErrorDomain,
                       SQLITE_MISUSE,
                       {{kQVLocalizedDescriptionKey, "no transaction to commit"}}};
    }
    if (auto failure = database_.exec("COMMIT")) return failure;
    active_ = false;
    return std::nullopt;
}

} // namespace platform

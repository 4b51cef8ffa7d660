/*
 * Keeps, in an SQLite table keyed by record and member, the dates each address-book contact had
 * when it was last recorded. Updates go through a serial queue into write(), which compares every
 * contact with its stored row and replaces only the rows that differ, all in one transaction; the
 * outcome returns on the main queue. Reads run directly on the caller's thread. Both paths take
 * mutex_ before they call database(), which opens the file once and then shares the handle.
 */
#include "Classes/BusinessLogic/Services/LocalContacts/QVLocalContactsStorage.h"

#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/UnixMilliseconds.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/Statement.h"
#include "Platform/Storage/Transaction.h"

#include <chrono>
#include <cmath>

namespace {

constexpr const char* kLocalContactsSchema =
    "CREATE TABLE IF NOT EXISTS ManagedAPContact (recordID INTEGER NOT NULL, userID TEXT NOT "
    "NULL, creationDate REAL, modificationDate REAL, PRIMARY KEY (recordID, userID))";

// Seconds since 1970, as the record dates are compared.
std::optional<double> storedSeconds(const std::optional<QVDate>& date) {
    // An absent date stays absent and becomes NULL in the table; a date 1500 ms after the epoch
    // becomes 1.5.
    if (!date) return std::nullopt;
    return std::chrono::duration<double>(date->time_since_epoch()).count();
}

// Gives the inverse of storedSeconds(). NULL must be tested first, because SQLite reads a NULL
// column as 0.0, which would pass for the first moment of 1970.
std::optional<QVDate> dateFromStoredColumn(const platform::Statement& statement, int column) {
    if (statement.columnIsNull(column)) return std::nullopt;
    double seconds = statement.columnDouble(column);
    // A damaged file may hold a count no QVDate can; such a date is absent.
    if (!platform::fromUnixMilliseconds(seconds * 1000)) return std::nullopt;
    // Cast only after the range test above, since a floating count outside an integer duration's
    // range has no defined conversion.
    return QVDate(
        std::chrono::duration_cast<QVDate::duration>(std::chrono::duration<double>(seconds)));
}

// Binds NULL explicitly for an absent date, so that a reused statement does not keep the value
// bound for the contact before it.
void bindStoredDate(platform::Statement& statement, const char* name,
                    const std::optional<QVDate>& date) {
    if (auto seconds = storedSeconds(date)) {
        statement.bindDouble(name, *seconds);
    } else {
        statement.bindNull(name);
    }
}

} // namespace

// The queue being serial, updates are written one after another in the order they were issued.
QVLocalContactsStorage::QVLocalContactsStorage()
    : queue_(platform::DispatchQueue::makeSerial("com.quovana.localcontacts")) {}

// Blocks while a write holds mutex_. The error stays local, so a caller cannot tell a store that
// failed to open from a member without records.
std::vector<ManagedAPContact>
QVLocalContactsStorage::localContactsForUserWithID(const std::string& userID) {
    std::lock_guard lock(mutex_);
    std::optional<QVError> error;
    auto store = database(error);
    if (!store) return {};
    auto select = store->prepare("SELECT recordID, creationDate, modificationDate FROM "
                                 "ManagedAPContact WHERE userID = :userID ORDER BY recordID",
                                 error);
    if (!select) return {};
    select->bindText(":userID", userID);
    std::vector<ManagedAPContact> records;
    while (select->step(error)) {
        records.push_back(ManagedAPContact{select->columnInt64(0), userID,
                                           dateFromStoredColumn(*select, 1),
                                           dateFromStoredColumn(*select, 2)});
    }
    // A step that fails midway ends the loop just as the last row does; the rows read so far are
    // then dropped rather than returned as if complete.
    return error ? std::vector<ManagedAPContact>{} : records;
}

void QVLocalContactsStorage::updateLocalContactsWithContactsForUserWithIDCompletion(
    std::vector<platform::AddressBookContact> contacts, const std::string& userID,
    Completion completion) {
    // The strong self keeps the storage alive until the write is over. shared_from_this() requires
    // that the object is already owned by a shared_ptr, otherwise it throws.
    queue_->async([self = shared_from_this(), contacts = std::move(contacts), userID,
                   completion = std::move(completion)] {
        auto [saved, error] = self->write(contacts, userID);
        platform::DispatchQueue::main()->async(
            [saved, error, completion] { completion(saved, error); });
    });
}

// Returns true only after a commit. False without an error means that every contact already had
// its current dates stored, or that the list was empty.
std::pair<bool, std::optional<QVError>>
QVLocalContactsStorage::write(const std::vector<platform::AddressBookContact>& contacts,
                              const std::string& userID) {
    std::lock_guard lock(mutex_);
    std::optional<QVError> error;
    auto store = database(error);
    if (!store) return {false, error};
    platform::Transaction transaction(*store, error);
    if (error) return {false, error};
    auto find = store->prepare("SELECT creationDate, modificationDate FROM ManagedAPContact "
                               "WHERE recordID = :recordID AND userID = :userID",
                               error);
    // The values follow the column order of kLocalContactsSchema, so a change there must be made
    // here too. REPLACE relies on the primary key of recordID and userID to overwrite the old row
    // instead of adding a second one. When the first prepare fails the second is not tried, which
    // keeps the first error.
    auto upsert = find ? store->prepare("INSERT OR REPLACE INTO ManagedAPContact VALUES "
                                        "(:recordID, :userID, :creationDate, :modificationDate)",
                                        error)
                       : nullptr;
    if (!upsert) return {false, error};
    bool changed = false;
    for (const auto& contact : contacts) {
        // A statement that has been stepped must be reset before SQLite accepts new bindings.
        find->reset();
        find->bindInt64(":recordID", contact.recordID).bindText(":userID", userID);
        // Two absent dates compare equal, so a contact without dates is written once and skipped
        // afterwards. If a contact occurs twice in the list, the second one is compared with the
        // row just written for the first.
        if (find->step(error) &&
            dateFromStoredColumn(*find, 0) == contact.recordDate.creationDate &&
            dateFromStoredColumn(*find, 1) == contact.recordDate.modificationDate) {
            continue;
        }
        // No row and a failed step both end up here; only the error tells them apart.
        if (error) return {false, error};
        upsert->reset();
        upsert->bindInt64(":recordID", contact.recordID).bindText(":userID", userID);
        bindStoredDate(*upsert, ":creationDate", contact.recordDate.creationDate);
        bindStoredDate(*upsert, ":modificationDate", contact.recordDate.modificationDate);
        upsert->step(error);
        if (error) return {false, error};
        changed = true;
    }
    // With nothing written there is nothing to commit.
    if (!changed) return {false, std::nullopt};
    if (auto failed = transaction.commit()) return {false, failed};
    return {true, std::nullopt};
}

std::shared_ptr<platform::Database>
QVLocalContactsStorage::database(std::optional<QVError>& error) {
    if (database_) return database_;
    // storePath is read only until the store has been opened; changing it later has no effect on
    // this object.
    auto path =
        storePath.empty() ? platform::ApplicationFolders::library() / "Quovana.sqlite" : storePath;
    auto opened = platform::Database::open(path, {}, error);
    if (!opened) return nullptr;
    if ((error = opened->exec(kLocalContactsSchema))) return nullptr;
    // Kept only once the table exists, so a failed open or schema call is tried again on the next
    // use.
    database_ = opened;
    return database_;
}

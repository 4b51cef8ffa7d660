#pragma once

#include "Classes/BusinessLogic/Services/LocalContacts/ManagedAPContact.h"
#include "Platform/Device/AddressBookContact.h"
#include "Platform/Foundation/QVError.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Database;
class DispatchQueue;
} // namespace platform

// Remembers, per member, which address-book contacts were uploaded and in which state, in the
// application's store "Quovana.sqlite". Records outlive sign-out: each member keeps their own.
class QVLocalContactsStorage : public std::enable_shared_from_this<QVLocalContactsStorage> {
public:
    // Whether anything was written, or why saving failed.
    using Completion = std::function<void(bool saved, std::optional<QVError> error)>;

    // The store file; "Quovana.sqlite" in the application's Library folder by default.
    std::filesystem::path storePath;

    QVLocalContactsStorage();

    // The member's records by record identifier; empty when there are none or the store cannot
    // be read.
    std::vector<ManagedAPContact> localContactsForUserWithID(const std::string& userID);
    // Records each contact's dates for the member, one record per contact and member, in the
    // background; the completion runs once on the main queue.
    void updateLocalContactsWithContactsForUserWithIDCompletion(
        std::vector<platform::AddressBookContact> contacts, const std::string& userID,
        Completion completion);

private:
    // The open store, opened and its table created on first use. Under mutex_.
    std::shared_ptr<platform::Database> database(std::optional<QVError>& error);
    std::pair<bool, std::optional<QVError>>
    write(const std::vector<platform::AddressBookContact>& contacts, const std::string& userID);

    std::mutex mutex_;
    std::shared_ptr<platform::Database> database_;
    std::shared_ptr<platform::DispatchQueue> queue_;
};

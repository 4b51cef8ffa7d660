#pragma once

#include "Classes/Core/Utils/QVBackoff/QVBackoff.h"
#include "Platform/Device/AddressBookContact.h"
#include "Platform/Foundation/QVError.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVAddressBookImportService;
class QVAddressBookSerializationService;
class QVContactsExportService;
class QVLocalContactsStorage;
class QVSessionStorage;

// One export of the address book for one member. A run reads the book, keeps the contacts that
// are new or changed since their last upload for the member, and uploads them in files of 30, one
// after another, recording each uploaded file's contacts; then it runs again, until a read finds
// nothing new. A failed upload is retried from a new read after a doubling delay, a bounded
// number of times. The export stops as soon as the member is no longer the signed-in one. Main
// queue.
class QVContactsExport : public std::enable_shared_from_this<QVContactsExport> {
public:
    struct Services {
        std::shared_ptr<QVAddressBookImportService> importService;
        std::shared_ptr<QVAddressBookSerializationService> serializationService;
        std::shared_ptr<QVContactsExportService> exportService;
        std::shared_ptr<QVLocalContactsStorage> localContactsStorage;
        std::shared_ptr<QVSessionStorage> sessionStorage;
    };
    // Whether access was granted, and why the export ended, when it failed.
    using Completion = std::function<void(bool, std::optional<QVError>)>;
    using Contacts = std::vector<platform::AddressBookContact>;

    static constexpr size_t kContactsPerFile = 30;
    static constexpr double kFirstRetryDelay = 10;
    static constexpr double kLongestRetryDelay = 160;
    static constexpr int kMaximumRetries = 5;

    QVContactsExport(Services services, std::string userID, Completion completion);

    void start();

private:
    void run();
    Contacts contactsToUpload(const Contacts& contacts) const;
    void uploadChunk(std::shared_ptr<const Contacts> contacts, size_t first);
    void uploadFile(std::shared_ptr<const Contacts> contacts, size_t first, Contacts chunk,
                    std::filesystem::path file);
    void stageFailed(const QVError& error);
    bool isMemberSignedIn() const;
    // Ends the export once; false when the member signed out, after ending it.
    bool goesOn();
    void finish(std::optional<QVError> error);

    Services services_;
    std::string userID_;
    Completion completion_;
    QVBackoff backoff_{kFirstRetryDelay, kLongestRetryDelay, kMaximumRetries};
};

/*
 * Drives the export as a chain of callbacks: run reads and filters the contacts, uploadChunk
 * writes one file, uploadFile gets it approved, sent and recorded, and the next chunk follows
 * until the list is used up and run starts over. Failures of the write, approval and upload steps
 * meet in stageFailed, which either schedules another run or ends the export. The completion
 * doubles as the running flag: goesOn checks it, along with the signed-in member, before further
 * work, and finish empties it. Each pending callback holds a shared pointer that keeps the export
 * alive.
 */
#include "Classes/BusinessLogic/Services/AddressBook/QVContactsExport.h"

#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookImportService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookSerializationService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookServicesManager.h"
#include "Classes/BusinessLogic/Services/ContactsExport/QVContactsExportService.h"
#include "Classes/BusinessLogic/Services/LocalContacts/QVLocalContactsStorage.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Net/URLError.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace {

QVError addressBookError(int64_t code, std::string_view description) {
    return QVError{kQVAddressBookServiceErrorDomain,
                   code,
                   {{kQVLocalizedDescriptionKey, QVLocalizedString(description)}}};
}

// A missing date counts as 0, the clock's epoch, so a contact without a modification date does not
// look newer than a record dated after it.
double exportSeconds(const std::optional<QVDate>& date) {
    return date ? std::chrono::duration<double>(date->time_since_epoch()).count() : 0;
}

} // namespace

QVContactsExport::QVContactsExport(Services services, std::string userID, Completion completion)
    : services_(std::move(services)), userID_(std::move(userID)),
      completion_(std::move(completion)) {}

// The object must already be owned by a shared_ptr, because run calls shared_from_this.
void QVContactsExport::start() {
    run();
}

void QVContactsExport::run() {
    if (!goesOn()) return;
    services_.importService->fetchContactsWithCompletion(
        [self = shared_from_this()](std::optional<Contacts> contacts, bool granted,
                                    std::optional<QVError> error) {
            // The member may have signed out while the prompt was open or the book was being read.
            if (!self->goesOn()) return;
            // The error is tested before the flag, so the no-permissions error stands only for a
            // refusal that came without an error of its own.
            if (error) {
                self->finish(std::move(error));
            } else if (!granted) {
                self->finish(addressBookError(kQVAddressBookNoPermissionsError,
                                              "You don't have permissions"));
            } else if (!contacts || contacts->empty()) {
                self->finish(
                    addressBookError(kQVAddressBookNoContactsError, "You don't have contacts"));
            } else if (auto upload = self->contactsToUpload(*contacts); upload.empty()) {
                // This is the only way an export ends without an error.
                self->finish(std::nullopt);
            } else {
                // The list is shared and constant, so the callbacks of successive files refer to
                // one copy.
                self->uploadChunk(std::make_shared<const Contacts>(std::move(upload)), 0);
            }
        });
}

QVContactsExport::Contacts QVContactsExport::contactsToUpload(const Contacts& contacts) const {
    std::map<int64_t, ManagedAPContact> records;
    for (auto& record : services_.localContactsStorage->localContactsForUserWithID(userID_)) {
        // If two records have the same identifier, the first one is kept.
        records.try_emplace(record.recordID, std::move(record));
    }
    Contacts upload;
    for (const auto& contact : contacts) {
        // A contact that cannot be written into a file is never uploaded, so it is not sought
        // again by every later run.
        if (QVAddressBookSerializationService::stringForContact(contact).empty()) continue;
        auto record = records.find(contact.recordID);
        // A contact is uploaded when it has no record or its record is older: recorded at 100 s
        // and modified at 160 s it goes up, with both at 100 s it does not. A record without a
        // date never counts as outdated.
        if (record == records.end() || (record->second.modificationDate &&
                                        exportSeconds(record->second.modificationDate) <
                                            exportSeconds(contact.recordDate.modificationDate))) {
            upload.push_back(contact);
        }
    }
    return upload;
}

void QVContactsExport::uploadChunk(std::shared_ptr<const Contacts> contacts, size_t first) {
    if (!goesOn()) return;
    // The start grows by 30 per file: 65 contacts give starts 0, 30 and 60, and 90 ends the pass.
    // Only a completed pass resets the retry count.
    if (first >= contacts->size()) {
        // Everything found was uploaded: a new read picks up what changed meanwhile.
        backoff_.reset();
        run();
        return;
    }
    // The last file may be shorter: with 65 contacts and a start of 60 it holds 5.
    auto last = std::min(contacts->size(), first + kContactsPerFile);
    Contacts chunk(contacts->begin() + static_cast<std::ptrdiff_t>(first),
                   contacts->begin() + static_cast<std::ptrdiff_t>(last));
    std::optional<std::filesystem::path> written;
    std::optional<QVError> writeError;
    // Capturing the locals by reference works only because the save calls its completion before it
    // returns.
    services_.serializationService->saveContactsDataToFileWithCompletion(
        chunk, [&](std::optional<std::filesystem::path> file, std::optional<QVError> error) {
            written = std::move(file);
            writeError = std::move(error);
        });
    if (!written) {
        // Falls back to an error with code 0, so that stageFailed has something to report if the
        // save gave neither path nor error.
        stageFailed(writeError.value_or(QVError{kQVAddressBookServiceErrorDomain, 0, {}}));
        return;
    }
    uploadFile(std::move(contacts), first, std::move(chunk), *written);
}

void QVContactsExport::uploadFile(std::shared_ptr<const Contacts> contacts, size_t first,
                                  Contacts chunk, std::filesystem::path file) {
    // Counted now, because the chunk is moved into the callback below.
    auto count = static_cast<int64_t>(chunk.size());
    services_.exportService->requestApprovalForFileUploadRecordCountWithCompletion(
        file, count,
        [self = shared_from_this(), contacts, first, chunk = std::move(chunk),
         file](std::optional<std::string> fileHash, std::optional<std::string> approvalID,
               std::optional<QVError> approvalError) mutable {
            if (approvalError) {
                self->services_.serializationService->removeContactsFile(file);
                self->stageFailed(*approvalError);
                return;
            }
            // The hash and approval ID from the first answer are passed on to the upload, so the
            // file has to stay on disk until this second request is answered.
            self->services_.exportService->uploadFileWithFileHashApprovalIdCompletion(
                file, fileHash, approvalID,
                [self, contacts, first, chunk = std::move(chunk),
                 file](std::optional<QVError> uploadError) mutable {
                    // Removed before the result is examined, so success and failure both leave no
                    // file behind.
                    self->services_.serializationService->removeContactsFile(file);
                    if (uploadError) {
                        self->stageFailed(*uploadError);
                        return;
                    }
                    // The next file waits for this record, so the run that follows the last
                    // file compares against every upload. Whether it was saved changes nothing:
                    // a contact not recorded is simply uploaded again later.
                    self->services_.localContactsStorage
                        ->updateLocalContactsWithContactsForUserWithIDCompletion(
                            std::move(chunk), self->userID_,
                            [self, contacts, first](bool, std::optional<QVError>) {
                                // Steps by the full file size even after a shorter last file; the
                                // start then lies past the end, which uploadChunk takes as the end
                                // of the pass.
                                self->uploadChunk(contacts, first + kContactsPerFile);
                            });
                });
        });
}

// A retry begins with a new read instead of the failed file. Contacts already recorded are
// filtered out there, unless they changed again.
void QVContactsExport::stageFailed(const QVError& error) {
    if (!goesOn()) return;
    // A cancelled request (the request layer's answer to a sign-out) ends the export.
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) {
        finish(error);
        return;
    }
    // No delay means the retries are used up, and the export ends with the latest failure.
    auto delay = backoff_.nextDelay();
    if (!delay) {
        finish(error);
        return;
    }
    // The timer keeps the export alive while it waits, and run checks the member again when it
    // fires.
    platform::DispatchQueue::main()->after(*delay, [self = shared_from_this()] { self->run(); });
}

// A missing session or user counts as signed out, and so does a different member having signed in.
bool QVContactsExport::isMemberSignedIn() const {
    auto session = services_.sessionStorage->session();
    return session && session->user && session->user->uniqueID == userID_;
}

// An empty completion means the export has finished, so late callbacks stop here. An export
// created with an empty completion therefore does no work at all.
bool QVContactsExport::goesOn() {
    if (!completion_) return false;
    if (isMemberSignedIn()) return true;
    finish(QVError{platform::kURLErrorDomain, platform::kURLErrorCancelled, {}});
    return false;
}

void QVContactsExport::finish(std::optional<QVError> error) {
    // The completion is taken out before it is called, so it runs at most once even if it leads
    // back into this object.
    auto completion = std::exchange(completion_, nullptr);
    if (!completion) return;
    // Every ending other than the no-permissions error reports access as granted, the cancellation
    // included.
    bool granted = !(error && error->code == kQVAddressBookNoPermissionsError);
    completion(granted, std::move(error));
}

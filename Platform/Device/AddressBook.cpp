/*
 * Plays a device address book from scripted state: the script methods set what the member has
 * decided and what a load yields, and the two requests answer from it. One mutex guards all the
 * state. Each request takes what it needs under the lock, then works on its own copies outside it,
 * so later scripting does not change an answer already on its way.
 */
#include "Platform/Device/AddressBook.h"

#include "Platform/Foundation/DispatchQueue.h"

#include <algorithm>

namespace platform {

std::shared_ptr<AddressBook> AddressBook::shared() {
    static const auto book = std::make_shared<AddressBook>();
    return book;
}

AddressBookAccessStatus AddressBook::accessStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void AddressBook::requestAccess(AccessCompletion completion) {
    bool granted = false;
    {
        std::lock_guard lock(mutex_);
        ++accessRequests_;
        // Only the first undecided request prompts; the answer then sticks. Two requests after a
        // reset give accessRequests_ 2 and prompts_ 1.
        if (status_ == AddressBookAccessStatus::NotDetermined) {
            ++prompts_;
            status_ =
                promptAnswer_ ? AddressBookAccessStatus::Granted : AddressBookAccessStatus::Denied;
        }
        granted = status_ == AddressBookAccessStatus::Granted;
    }
    DispatchQueue::main()->async([granted, completion = std::move(completion)] {
        if (completion) completion(granted, std::nullopt);
    });
}

void AddressBook::loadContacts(Filter filter, LoadCompletion completion) {
    Contacts contacts;
    std::optional<QVError> error;
    {
        std::lock_guard lock(mutex_);
        ++loads_;
        // Without access the copy stays empty and no error is made up: the caller gets an empty
        // list plus whatever error was scripted.
        if (status_ == AddressBookAccessStatus::Granted) contacts = contacts_;
        error = loadError_;
    }
    DispatchQueue::global()->async([contacts = std::move(contacts), error,
                                    filter = std::move(filter),
                                    completion = std::move(completion)]() mutable {
        Contacts loaded;
        if (!error) {
            for (auto& contact : contacts) {
                // The filter runs on the global queue, so it must not rely on the main thread.
                // Moving is fine because contacts is this load's own copy.
                if (!filter || filter(contact)) loaded.push_back(std::move(contact));
            }
            // Stable, so contacts that share a record identifier keep their scripted order.
            std::stable_sort(loaded.begin(), loaded.end(), [](const auto& lhs, const auto& rhs) {
                return lhs.recordID < rhs.recordID;
            });
        }
        DispatchQueue::main()->async(
            [loaded = std::move(loaded), error, completion = std::move(completion)]() mutable {
                completion(std::move(loaded), error);
            });
    });
}

void AddressBook::scriptContacts(Contacts contacts) {
    std::lock_guard lock(mutex_);
    contacts_ = std::move(contacts);
}

void AddressBook::scriptAccessStatus(AddressBookAccessStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void AddressBook::scriptPromptAnswer(bool granted) {
    std::lock_guard lock(mutex_);
    promptAnswer_ = granted;
}

void AddressBook::scriptLoadError(std::optional<QVError> error) {
    std::lock_guard lock(mutex_);
    loadError_ = std::move(error);
}

int AddressBook::accessRequestCount() const {
    std::lock_guard lock(mutex_);
    return accessRequests_;
}

int AddressBook::promptCount() const {
    std::lock_guard lock(mutex_);
    return prompts_;
}

int AddressBook::loadCount() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

// Answers already queued still arrive, since they carry their own values.
void AddressBook::reset() {
    std::lock_guard lock(mutex_);
    contacts_.clear();
    status_ = AddressBookAccessStatus::NotDetermined;
    promptAnswer_ = true;
    loadError_.reset();
    accessRequests_ = prompts_ = loads_ = 0;
}

} // namespace platform

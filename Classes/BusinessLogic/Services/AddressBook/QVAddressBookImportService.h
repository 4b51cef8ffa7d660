#pragma once

#include "Platform/Device/AddressBook.h"

#include <functional>
#include <memory>
#include <optional>

// Reads the device's address book: its access status, the permission prompt, and every contact
// that can be matched to a person (a name, and a phone number or an e-mail address). Main queue.
class QVAddressBookImportService {
public:
    using Contacts = platform::AddressBook::Contacts;
    using AccessCompletion = platform::AddressBook::AccessCompletion;
    // The contacts (none without access), whether access is granted, and the reader's error.
    using FetchCompletion =
        std::function<void(std::optional<Contacts>, bool granted, std::optional<QVError>)>;

    std::shared_ptr<platform::AddressBook> addressBook = platform::AddressBook::shared();

    bool isAddressBookAccessGranted() const;
    bool isAddressBookAccessDenied() const;
    // The completion may be empty.
    void requestAccessWithCompletion(AccessCompletion completion);
    // Answers on the main queue, ordered by record identifier.
    void fetchContactsWithCompletion(FetchCompletion completion);

    // A contact the server can match to a person.
    static bool isMatchableContact(const platform::AddressBookContact& contact);
};

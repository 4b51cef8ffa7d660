#pragma once

#include "Platform/Device/AddressBookContact.h"
#include "Platform/Foundation/QVError.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Writes one chunk of contacts to a new "contacts.json": {"contacts":["<Base64 of the contact's
// compact JSON record>",...]}. The files hold the member's address book, so they live in a folder
// of the data directory that only the member's account can read (0700), one new folder per file,
// and are removed once uploaded or given up.
class QVAddressBookSerializationService {
public:
    using Completion =
        std::function<void(std::optional<std::filesystem::path>, std::optional<QVError>)>;

    // Where the contacts files are written; the application's temporary folder by default.
    std::filesystem::path folder;

    // Answers before it returns.
    void
    saveContactsDataToFileWithCompletion(const std::vector<platform::AddressBookContact>& contacts,
                                         const Completion& completion);
    // The contact's quoted element and a comma; empty when its record cannot be serialized.
    static std::string stringForContact(const platform::AddressBookContact& contact);
    // Removes a file written here, with its folder.
    void removeContactsFile(const std::filesystem::path& file) const;

private:
    std::filesystem::path contactsFolder() const;
};

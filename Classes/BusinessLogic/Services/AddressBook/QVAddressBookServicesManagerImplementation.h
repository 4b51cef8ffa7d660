/*
 * Declares the manager that holds the services an export needs and hands them over when one
 * starts.
 */
#pragma once

#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookServicesManager.h"

#include <memory>

class QVAddressBookImportService;
class QVAddressBookSerializationService;
class QVContactsExportService;
class QVLocalContactsStorage;
class QVSessionStorage;

class QVAddressBookServicesManagerImplementation final : public QVAddressBookServicesManager {
public:
    // An export copies these pointers when it is created, so replacing one here affects only
    // exports started later.
    std::shared_ptr<QVContactsExportService> contactsExportService;
    std::shared_ptr<QVAddressBookImportService> importService;
    std::shared_ptr<QVLocalContactsStorage> localContactsStorage;
    std::shared_ptr<QVAddressBookSerializationService> addressBookSerializationService;
    // Ties an export to the member who started it.
    std::shared_ptr<QVSessionStorage> sessionStorage;

    // Both status queries work without the members above, whereas requesting access needs
    // importService and exporting needs all five.
    bool isAddressBookAccessGranted() override;
    bool isAddressBookAccessDenied() override;
    void requestAccessWithCompletion(AccessCompletion completion) override;
    void exportContactsForUserWithIDCompletion(const std::string& userID,
                                               QVCompletion<bool> completion) override;
};

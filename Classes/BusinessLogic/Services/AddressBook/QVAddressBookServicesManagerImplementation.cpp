/*
 * Answers status queries, forwards the access prompt, and creates a separate export object for
 * each export request. It keeps no list of running exports.
 */
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookServicesManagerImplementation.h"

#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookImportService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVContactsExport.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

bool QVAddressBookServicesManagerImplementation::isAddressBookAccessGranted() {
    // A temporary import service reads the shared platform address book, so the status can be
    // asked before importService is set.
    return QVAddressBookImportService().isAddressBookAccessGranted();
}

bool QVAddressBookServicesManagerImplementation::isAddressBookAccessDenied() {
    return QVAddressBookImportService().isAddressBookAccessDenied();
}

void QVAddressBookServicesManagerImplementation::requestAccessWithCompletion(
    AccessCompletion completion) {
    QVRequired(*this, importService, "importService")
        .requestAccessWithCompletion(std::move(completion));
}

// The export uses these services without null checks of its own, so each goes through QVRequired
// before the pointers are copied.
void QVAddressBookServicesManagerImplementation::exportContactsForUserWithIDCompletion(
    const std::string& userID, QVCompletion<bool> completion) {
    (void)QVRequired(*this, importService, "importService");
    (void)QVRequired(*this, addressBookSerializationService, "addressBookSerializationService");
    (void)QVRequired(*this, contactsExportService, "contactsExportService");
    (void)QVRequired(*this, localContactsStorage, "localContactsStorage");
    (void)QVRequired(*this, sessionStorage, "sessionStorage");
    auto contactsExport = std::make_shared<QVContactsExport>(
        QVContactsExport::Services{importService, addressBookSerializationService,
                                   contactsExportService, localContactsStorage, sessionStorage},
        userID, std::move(completion).block());
    // The local pointer ends with this method; from then on the export is kept alive by the
    // callbacks it has pending, which hold shared pointers to it.
    contactsExport->start();
}

/*
 * Passes access queries and the prompt straight to the platform address book, and fetches contacts
 * in two chained steps: access is requested first, and the book is read only after a grant. The
 * loader receives isMatchableContact as its filter.
 */
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookImportService.h"

namespace {

bool importedNameHasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

} // namespace

bool QVAddressBookImportService::isAddressBookAccessGranted() const {
    return addressBook->accessStatus() == platform::AddressBookAccessStatus::Granted;
}

bool QVAddressBookImportService::isAddressBookAccessDenied() const {
    return addressBook->accessStatus() == platform::AddressBookAccessStatus::Denied;
}

void QVAddressBookImportService::requestAccessWithCompletion(AccessCompletion completion) {
    addressBook->requestAccess(std::move(completion));
}

void QVAddressBookImportService::fetchContactsWithCompletion(FetchCompletion completion) {
    // The callback holds the address book itself and not this service, so the service may be
    // destroyed before the answer arrives.
    addressBook->requestAccess([book = addressBook, completion = std::move(completion)](
                                   bool granted, std::optional<QVError> error) {
        if (!granted) {
            completion(std::nullopt, false, std::move(error));
            return;
        }
        // A failed read still answers with the flag true, so callers have to look at the error as
        // well as the flag.
        book->loadContacts(isMatchableContact,
                           [completion](Contacts contacts, std::optional<QVError> loadError) {
                               completion(std::move(contacts), true, std::move(loadError));
                           });
    });
}

bool QVAddressBookImportService::isMatchableContact(const platform::AddressBookContact& contact) {
    // One phone number or e-mail address is enough, but a name is also required: an empty first
    // name with a filled composite name passes, while a full name with neither phone nor e-mail
    // does not.
    if (contact.phones.empty() && contact.emails.empty()) return false;
    return importedNameHasText(contact.name.firstName) ||
           importedNameHasText(contact.name.lastName) ||
           importedNameHasText(contact.name.compositeName);
}

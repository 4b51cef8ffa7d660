/*
 * Fills an AddressBook with a fixed set of contacts in a single scriptContacts call, each built by
 * one helper that sets a name, a mobile number and equal creation and modification dates.
 */
#include "Platform/Device/SampleAddressBook.h"

#include "Platform/Device/AddressBook.h"

#include <chrono>
#include <string>

namespace platform {

namespace {

AddressBookContact person(int64_t recordID, std::string first, std::string last,
                          std::string phone) {
    AddressBookContact contact;
    contact.recordID = recordID;
    contact.name.firstName = std::move(first);
    contact.name.lastName = std::move(last);
    contact.phones.push_back({std::move(phone), "_$!<Mobile>!$_", "mobile"});
    // Dated, as a device's records are, so that exports can tell what changed since the last one.
    const QVDate added{std::chrono::seconds(1'700'000'000)};
    contact.recordDate.creationDate = added;
    contact.recordDate.modificationDate = added;
    return contact;
}

} // namespace

void SampleAddressBook::seed(AddressBook& book) {
    AddressBookContact member = person(1, "Odalys", "Firthwood", "+44 20 7946 0018");
    // Only the first contact has an e-mail address, added before the record is copied into the
    // list below.
    member.emails.push_back({kMemberEmail, "_$!<Work>!$_", "work"});
    // The number of people here is repeated by hand in kContactCount, so the two have to change
    // together.
    book.scriptContacts({member, person(2, "Maren", "Holloway", "+44 20 7946 0452"),
                         person(3, "Tobias", "Wren", "+1 212 555 0143"),
                         person(4, "Ilse", "Varga", "+61 2 5550 1734")});
}

} // namespace platform

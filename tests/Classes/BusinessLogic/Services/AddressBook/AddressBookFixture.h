#pragma once

#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookServicesManagerImplementation.h"
#include "Platform/Device/AddressBook.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {

// A person of the scripted address book with a name, a phone number and record dates.
platform::AddressBookContact addressBookPerson(int64_t recordID, double modifiedSeconds = 1000);
// `count` people with the record identifiers first, first + 1, …
std::vector<platform::AddressBookContact> addressBookPeople(int64_t first, int count,
                                                            double modifiedSeconds = 1000);

// The real contacts services of the registry on the loopback server, with the device's address
// book scripted, the store and the contacts files in the test's folder, and a member signed in.
class AddressBookFixture : public RequestTestFixture {
protected:
    // One upload the server received.
    struct ReceivedUpload {
        std::string approvalID;
        std::string fileHash;
        std::string fileFormat;
        std::vector<int64_t> recordIDs;
    };

    AddressBookFixture();
    ~AddressBookFixture() override;

    // Approvals answer "a-<n>" and the hash "server-<n>"; uploads succeed unless their approval
    // is listed in failingApprovals.
    void routeContactsServer();
    std::vector<ReceivedUpload> uploads() const;
    std::filesystem::path contactsFolder() const { return folder() / "Contacts"; }
    std::filesystem::path storePath() const { return folder() / "Quovana.sqlite"; }

    std::shared_ptr<platform::AddressBook> book = platform::AddressBook::shared();
    std::shared_ptr<QVAddressBookServicesManagerImplementation> manager;
    std::shared_ptr<std::vector<std::string>> failingApprovals =
        std::make_shared<std::vector<std::string>>();
};

} // namespace qvtest

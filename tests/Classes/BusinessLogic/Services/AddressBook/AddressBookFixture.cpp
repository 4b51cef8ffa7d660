/*
 * Builds scripted address book people and plays the contacts server for tests of the address book
 * services. The fixture points the real services at the test's folder and signs a member in; the
 * tests then fill the book and let the services ask for an approval and upload contacts files. The
 * server side hands out numbered approvals and can refuse chosen ones. Afterwards the recorded
 * uploads are decoded back into record identifiers, so a test can compare what was sent with the
 * people it scripted.
 */
#include "tests/Classes/BusinessLogic/Services/AddressBook/AddressBookFixture.h"

#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookSerializationService.h"
#include "Classes/BusinessLogic/Services/LocalContacts/QVLocalContactsStorage.h"
#include "Platform/Foundation/Base64.h"

#include <algorithm>
#include <chrono>

namespace qvtest {

// Name and number derive from the identifier, so people stay distinguishable: record 7 becomes
// "Person 7" with the number +44 20 7946 1007.
platform::AddressBookContact addressBookPerson(int64_t recordID, double modifiedSeconds) {
    platform::AddressBookContact contact;
    contact.recordID = recordID;
    contact.name.firstName = "Person " + std::to_string(recordID);
    contact.phones.push_back(
        {"+44 20 7946 " + std::to_string(1000 + recordID), "_$!<Mobile>!$_", "mobile"});
    contact.recordDate.creationDate = QVDate(std::chrono::seconds(500));
    // Chrono does not implicitly convert fractional seconds to an integer-based duration, so the
    // cast is explicit; it drops whatever is finer than one QVDate tick.
    contact.recordDate.modificationDate = QVDate(std::chrono::duration_cast<QVDate::duration>(
        std::chrono::duration<double>(modifiedSeconds)));
    return contact;
}

// The identifiers are consecutive: first 10 and count 3 give 10, 11 and 12. A count of zero gives
// an empty list.
std::vector<platform::AddressBookContact> addressBookPeople(int64_t first, int count,
                                                            double modifiedSeconds) {
    std::vector<platform::AddressBookContact> people;
    for (int i = 0; i < count; ++i)
        people.push_back(addressBookPerson(first + i, modifiedSeconds));
    return people;
}

AddressBookFixture::AddressBookFixture() {
    // The book is a shared instance, so it is reset here and again in the destructor to keep one
    // test's people out of the next.
    book->reset();
    manager = std::dynamic_pointer_cast<QVAddressBookServicesManagerImplementation>(
        services->addressBookServicesManager());
    // The paths are redirected before signing in, so work that starts with the session already
    // finds the test's folder.
    manager->localContactsStorage->storePath = storePath();
    manager->addressBookSerializationService->folder = contactsFolder();
    signInWithToken("t-contacts");
}

AddressBookFixture::~AddressBookFixture() {
    book->reset();
}

void AddressBookFixture::routeContactsServer() {
    // The counter is held by a shared pointer because the handler outlives this call. Calling this
    // method again starts a new count.
    auto approvals = std::make_shared<int>(0);
    server.route(
        "POST", "/api/v1/contacts/request-approval/", [approvals](const LoopbackServer::Request&) {
            // Incremented before use, so the first approval is "a-1" with the hash "server-1".
            int n = ++*approvals;
            LoopbackServer::Answer answer;
            answer.body = envelope(true, {{"approval",
                                           {{"approvalId", "a-" + std::to_string(n)},
                                            {"fileHash", "server-" + std::to_string(n)}}}});
            return answer;
        });
    server.route("POST", "/api/v1/contacts/",
                 [failing = failingApprovals](const LoopbackServer::Request& request) {
                     LoopbackServer::Answer answer;
                     auto approval = request.fields.find("approvalId");
                     bool fails = approval != request.fields.end() &&
                                  std::find(failing->begin(), failing->end(), approval->second) !=
                                      failing->end();
                     answer.status = fails ? 500 : 200;
                     answer.body = envelope(!fails);
                     return answer;
                 });
}

// Returns uploads in the order received, including those answered with 500, because it reads the
// server's recorded requests and not its answers.
std::vector<AddressBookFixture::ReceivedUpload> AddressBookFixture::uploads() const {
    std::vector<ReceivedUpload> received;
    for (const auto& request : server.requests()) {
        // The exact path match leaves out the approval requests, which share this prefix.
        if (request.method != "POST" || request.path != "/api/v1/contacts/") continue;
        ReceivedUpload upload;
        auto field = [&](const char* name) {
            auto found = request.fields.find(name);
            // An absent field reads as an empty string, so a test cannot tell it from one sent
            // empty.
            return found == request.fields.end() ? std::string() : found->second;
        };
        upload.approvalID = field("approvalId");
        upload.fileHash = field("fileHash");
        upload.fileFormat = field("fileFormat");
        for (const auto& file : request.files) {
            if (file.name != "fileContent") continue;
            auto document = nlohmann::json::parse(file.content);
            // The contacts array holds Base64 strings, each wrapping one contact's JSON, so every
            // element is decoded and then parsed a second time. A missing "contacts" or "recordID"
            // key throws instead of shortening the list.
            for (const auto& element : document.at("contacts")) {
                auto record = platform::Base64::decode(element.get<std::string>());
                auto contact = nlohmann::json::parse(record->begin(), record->end());
                upload.recordIDs.push_back(contact.at("recordID").get<int64_t>());
            }
        }
        received.push_back(std::move(upload));
    }
    return received;
}

} // namespace qvtest

/*
 * Runs the whole contacts export against a scripted address book and a loopback server. A read
 * yields the contacts that are new or edited for the member, which are split into files; each file
 * is first approved by the server, then uploaded, then recorded locally. The local record decides
 * what the next read still finds new, so the export reads again until nothing is left. Failures
 * schedule a timer for a fresh read, and the tests move a manual clock to reach it without
 * waiting.
 */
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookServicesManager.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVContactsExport.h"
#include "Classes/BusinessLogic/Services/ContactsExport/QVContactsExportService.h"
#include "Classes/BusinessLogic/Services/LocalContacts/QVLocalContactsStorage.h"
#include "Classes/Core/Utils/FileHash/FileHash.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Services/AddressBook/AddressBookFixture.h"
#include "tests/Classes/BusinessLogic/Services/ServiceOutcome.h"
#include "tests/support/ManualClockScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace qvtest {
namespace {

using testing::ElementsAre;
using ExportOutcome = ServiceOutcome<bool>;

class QVContactsExportTest : public AddressBookFixture {
protected:
    // Every test starts with access granted and a working server; a test that needs otherwise
    // scripts or routes over this afterwards.
    QVContactsExportTest() {
        book->scriptAccessStatus(platform::AddressBookAccessStatus::Granted);
        routeContactsServer();
    }

    // Returns while the export is still running, so that a test can move the clock or sign out
    // before it waits for the outcome.
    std::shared_ptr<ExportOutcome> startExport(const std::string& userID = "u-1") {
        auto outcome = std::make_shared<ExportOutcome>();
        manager->exportContactsForUserWithIDCompletion(userID, recordInto(outcome));
        return outcome;
    }

    std::vector<int64_t> recordedIDs(const std::string& userID = "u-1") {
        std::vector<int64_t> ids;
        for (const auto& record : manager->localContactsStorage->localContactsForUserWithID(userID))
            ids.push_back(record.recordID);
        return ids;
    }

    static std::vector<size_t> sizesOf(const std::vector<ReceivedUpload>& received) {
        std::vector<size_t> sizes;
        for (const auto& upload : received)
            sizes.push_back(upload.recordIDs.size());
        return sizes;
    }

    // Counts the requests that arrived, whatever became of the upload that followed.
    size_t approvalsSent() const {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path == "/api/v1/contacts/request-approval/";
        return count;
    }

    bool contactsFilesLeft() const {
        std::error_code ignored;
        // The existence check has to come first: is_empty reports false for a missing folder,
        // which would read as files left behind.
        return std::filesystem::exists(contactsFolder()) &&
               !std::filesystem::is_empty(contactsFolder(), ignored);
    }

    // Retry timers follow this clock, so a delay passes only when a test calls advance().
    ManualClockScope clock;
};

TEST_F(QVContactsExportTest, NewContactsGoUpInFilesOfThirtyUntilNothingIsNew) {
    // 45 contacts make one file of 30 and one of 15, both from the first read. The second read
    // finds all of them recorded and ends the export.
    book->scriptContacts(addressBookPeople(1, 45));
    auto outcome = startExport();
    ASSERT_TRUE(waitForOutcome(outcome));
    EXPECT_TRUE(outcome->result<0>());
    EXPECT_FALSE(outcome->error);

    auto received = uploads();
    EXPECT_THAT(sizesOf(received), ElementsAre(30, 15));
    EXPECT_EQ(received[0].recordIDs.front(), 1);
    EXPECT_EQ(received[1].recordIDs.back(), 45);
    // The upload names the approval's identifier and hash as the server gave them.
    EXPECT_EQ(received[0].approvalID, "a-1");
    EXPECT_EQ(received[0].fileHash, "server-1");
    EXPECT_EQ(received[1].approvalID, "a-2");
    EXPECT_EQ(received[0].fileFormat, "IOSRAW");
    EXPECT_EQ(book->loadCount(), 2) << "one more read that finds nothing new";
    EXPECT_EQ(recordedIDs().size(), 45u);
    EXPECT_FALSE(contactsFilesLeft());

    // Unchanged contacts, or changed at the very same time, are not sent again; edited ones are.
    size_t sent = server.requestCount();
    auto again = startExport();
    ASSERT_TRUE(waitForOutcome(again));
    EXPECT_FALSE(again->error);
    EXPECT_EQ(server.requestCount(), sent);

    auto people = addressBookPeople(1, 45);
    // Index 9 holds contact 10. Its new modification time, 2000 seconds, differs from the recorded
    // one, so it goes up alone as the third upload.
    people[9] = addressBookPerson(10, 2000);
    book->scriptContacts(people);
    auto edited = startExport();
    ASSERT_TRUE(waitForOutcome(edited));
    EXPECT_FALSE(edited->error);
    ASSERT_EQ(uploads().size(), 3u);
    EXPECT_THAT(uploads()[2].recordIDs, ElementsAre(10));
}

TEST_F(QVContactsExportTest, TheApprovalNamesTheFilesSizeDigestAndCount) {
    book->scriptContacts(addressBookPeople(1, 3));
    std::vector<std::string> digests;
    std::vector<std::string> sizes;
    // Replaces the fixture's upload route to measure the bytes as they arrive. They are written to
    // disk because the hash function takes a path; digest and size are compared with the approval
    // request below.
    server.route("POST", "/api/v1/contacts/", [&](const LoopbackServer::Request& request) {
        for (const auto& file : request.files) {
            auto path = folder() / "received.json";
            EXPECT_FALSE(platform::FileManager::writeAtomically(path, file.content));
            digests.push_back(FileHash::md5HashOfFileAtPath(path).value_or(""));
            sizes.push_back(std::to_string(file.content.size()));
            EXPECT_EQ(file.fileName, "contacts.json");
            EXPECT_EQ(file.contentType, "application/json");
        }
        EXPECT_EQ(request.fields.size(), 3u);
        LoopbackServer::Answer answer;
        answer.body = envelope(true);
        return answer;
    });
    auto outcome = startExport();
    ASSERT_TRUE(waitForOutcome(outcome));
    ASSERT_EQ(digests.size(), 1u);
    // The first request has to be the approval, since its answer supplies what the upload must
    // name.
    auto approval = server.requests().front();
    EXPECT_EQ(approval.path, "/api/v1/contacts/request-approval/");
    EXPECT_EQ(approval.param("count"), "3");
    EXPECT_EQ(approval.param("actionType"), "POST");
    EXPECT_EQ(approval.param("fileHash"), digests[0]);
    EXPECT_EQ(approval.param("fileSize"), sizes[0]);
}

// The second of three files fails: the third is not tried; ten seconds later a new read uploads
// what was not recorded, and only that.
TEST_F(QVContactsExportTest, AFailedFileIsRetriedFromANewRead) {
    // 61 contacts make files of 30, 30 and 1. The first is recorded, the second fails, and the
    // retry finds 31 to 61 still new, so the uploads run 30, 30, 30, 1.
    book->scriptContacts(addressBookPeople(1, 61));
    failingApprovals->push_back("a-2");
    auto outcome = startExport();
    ASSERT_TRUE(runMainLoopUntil([&] { return uploads().size() == 2; }));
    // The upload reaches the server before its failure is handled here. Waiting for the timer
    // makes sure the retry is scheduled before the clock moves.
    ASSERT_TRUE(runMainLoopUntil([&] { return platform::RunLoop::main().hasScheduledTimers(); }));
    EXPECT_EQ(outcome->calls, 0);
    EXPECT_EQ(approvalsSent(), 2u);
    EXPECT_EQ(recordedIDs().size(), 30u);
    EXPECT_FALSE(contactsFilesLeft()) << "a failed file is removed too";

    clock.advance(10);
    ASSERT_TRUE(waitForOutcome(outcome));
    EXPECT_FALSE(outcome->error);
    auto received = uploads();
    EXPECT_THAT(sizesOf(received), ElementsAre(30, 30, 30, 1));
    EXPECT_EQ(received[2].recordIDs.front(), 31);
    EXPECT_EQ(recordedIDs().size(), 61u);
}

TEST_F(QVContactsExportTest, AnUnreachableServerIsRetriedWithGrowingDelaysAndThenGivenUp) {
    book->scriptContacts(addressBookPeople(1, 2));
    requestCreator->baseURLString = "http://127.0.0.1:9/api/v1/";
    auto outcome = startExport();
    double waited = 0;
    // The delay doubles after each failure. One second short of it the export must still be
    // pending, and the last second starts exactly one more read. The first read and five retries
    // make six.
    for (double delay : {10, 20, 40, 80, 160}) {
        ASSERT_TRUE(
            runMainLoopUntil([&] { return platform::RunLoop::main().hasScheduledTimers(); }));
        clock.advance(delay - 1);
        EXPECT_EQ(outcome->calls, 0);
        int reads = book->loadCount();
        clock.advance(1);
        waited += delay;
        ASSERT_TRUE(runMainLoopUntil([&] { return book->loadCount() == reads + 1; })) << waited;
    }
    ASSERT_TRUE(waitForOutcome(outcome));
    // Access and failure are reported apart: the member did grant access, although the export
    // ended with an error.
    EXPECT_TRUE(outcome->result<0>());
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(book->loadCount(), 6);
    EXPECT_TRUE(recordedIDs().empty());
    EXPECT_FALSE(contactsFilesLeft());
}

TEST_F(QVContactsExportTest, AReadThatFailsEndsTheExport) {
    struct Case {
        const char* name;
        std::function<void(platform::AddressBook&)> script;
        bool granted;
        int64_t code;
    };
    // Each script changes one thing in an otherwise working setup. An empty book is an error,
    // unlike a book with nothing new, which ends the export without one.
    const Case cases[] = {
        {"denied",
         [](auto& addressBook) {
             addressBook.scriptAccessStatus(platform::AddressBookAccessStatus::Denied);
         },
         false, kQVAddressBookNoPermissionsError},
        {"no person", [](auto& addressBook) { addressBook.scriptContacts({}); }, true,
         kQVAddressBookNoContactsError},
        {"reader error",
         [](auto& addressBook) {
             addressBook.scriptLoadError(QVError{"reader", 7, {}});
         },
         true, 7},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clears what the case before scripted; the defaults come next and the case's own script
        // last, so that it wins.
        book->reset();
        book->scriptAccessStatus(platform::AddressBookAccessStatus::Granted);
        book->scriptContacts(addressBookPeople(1, 3));
        testCase.script(*book);
        auto outcome = startExport();
        ASSERT_TRUE(waitForOutcome(outcome));
        EXPECT_EQ(outcome->result<0>(), testCase.granted);
        ASSERT_TRUE(outcome->error);
        EXPECT_EQ(outcome->error->code, testCase.code);
        EXPECT_EQ(server.requestCount(), 0u);
    }
}

// Contacts that cannot be written into a file are neither sent nor recorded, and do not keep
// the export running.
TEST_F(QVContactsExportTest, AContactThatCannotBeWrittenIsLeftOut) {
    auto people = addressBookPeople(1, 3);
    // A UTF-8 lead byte without its continuation, so contact 2 cannot be written as JSON. The
    // count sent for approval has to be 2, the contacts in the file, not the 3 that were read.
    people[1].note = std::string("\xc3", 1);
    book->scriptContacts(people);
    auto outcome = startExport();
    ASSERT_TRUE(waitForOutcome(outcome));
    EXPECT_FALSE(outcome->error);
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_THAT(uploads()[0].recordIDs, ElementsAre(1, 3));
    EXPECT_EQ(server.requests().front().param("count"), "2");
    EXPECT_THAT(recordedIDs(), ElementsAre(1, 3));
}

// An export belongs to the member who started it: signing out stops it between files, and the
// next member's records stay their own.
TEST_F(QVContactsExportTest, SigningOutStopsTheExport) {
    book->scriptContacts(addressBookPeople(1, 60));
    // Holds back the answer to the first of two uploads. The member signs out while it is in
    // flight, and only then does the gate open, so the export must notice before it asks approval
    // for the second file.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    server.route("POST", "/api/v1/contacts/", [gate](const LoopbackServer::Request&) {
        LoopbackServer::Answer answer;
        answer.body = envelope(true);
        answer.gate = gate;
        return answer;
    });
    auto outcome = startExport();
    ASSERT_TRUE(runMainLoopUntil([&] { return uploads().size() == 1; }));
    ASSERT_FALSE(sessionStorage->resetCurrentSession());
    gate->open();
    ASSERT_TRUE(waitForOutcome(outcome));
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    EXPECT_EQ(uploads().size(), 1u);
    EXPECT_EQ(approvalsSent(), 1u);

    // Nobody is signed in now, so an export for another member is cancelled before the address
    // book is read: the load count stays at 1.
    auto other = startExport("u-2");
    ASSERT_TRUE(waitForOutcome(other));
    EXPECT_TRUE(other->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    EXPECT_EQ(book->loadCount(), 1);
}

TEST_F(QVContactsExportTest, TheLocalRecordKeepsOneEntryPerContactAndMember) {
    auto storage = manager->localContactsStorage;
    using Saved = std::pair<bool, std::optional<QVError>>;
    // Makes the asynchronous update read like a plain call. The flag tells whether anything was
    // stored; an update without changes gives false and no error.
    auto update = [&](std::vector<platform::AddressBookContact> contacts,
                      const std::string& userID) {
        std::optional<Saved> result;
        storage->updateLocalContactsWithContactsForUserWithIDCompletion(
            std::move(contacts), userID,
            [&](bool saved, std::optional<QVError> error) { result.emplace(saved, error); });
        EXPECT_TRUE(runMainLoopUntil([&] { return result.has_value(); }));
        return result.value_or(Saved{false, std::nullopt});
    };
    EXPECT_TRUE(recordedIDs("nobody").empty());
    EXPECT_EQ(update(addressBookPeople(1, 2, 1000), "u-1"), Saved(true, std::nullopt));
    EXPECT_EQ(update(addressBookPeople(1, 2, 1000), "u-1"), Saved(false, std::nullopt))
        << "nothing changed";
    // Replaces the entry of contact 2 for u-1, so two entries remain, not three. The same contact
    // saved for u-2 must not touch it.
    EXPECT_TRUE(update({addressBookPerson(2, 1500.25)}, "u-1").first);
    EXPECT_TRUE(update({addressBookPerson(2, 10)}, "u-2").first);

    auto records = storage->localContactsForUserWithID("u-1");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].recordID, 2);
    // The fraction has to survive storage, or an unchanged contact would look edited. A double
    // holds 1500.25 exactly, so comparing for equality works.
    EXPECT_EQ(
        std::chrono::duration<double>(records[1].modificationDate->time_since_epoch()).count(),
        1500.25);
    EXPECT_THAT(recordedIDs("u-2"), ElementsAre(2));
}

} // namespace
} // namespace qvtest

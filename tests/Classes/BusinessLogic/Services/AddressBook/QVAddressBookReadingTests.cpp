/*
 * Checks how contacts are read from a scripted address book and turned into files for sending.
 * Access is asked first, then the loaded contacts are filtered and ordered, and the serializer
 * writes each one as a Base64 string inside a JSON document. fetch() waits on the main loop for
 * the reader's callback, while save() counts on its callback coming before the call returns. A
 * test has to script the book before it fetches.
 */
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookImportService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookSerializationService.h"
#include "Platform/Foundation/Base64.h"
#include "Platform/Foundation/FileManager.h"
#include "tests/Classes/BusinessLogic/Services/AddressBook/AddressBookFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

namespace qvtest {
namespace {

using testing::ElementsAre;

// What the completion delivered, with a call counter to wait on. An empty optional means that no
// list came at all, which differs from a list without contacts.
struct FetchedContacts {
    int calls = 0;
    std::optional<QVAddressBookImportService::Contacts> contacts;
    bool granted = false;
    std::optional<QVError> error;
};

class QVAddressBookReadingTest : public AddressBookFixture {
protected:
    std::shared_ptr<FetchedContacts> fetch() {
        auto fetched = std::make_shared<FetchedContacts>();
        // The callback holds its own shared reference, so a completion that comes after the wait
        // has given up still writes to live memory.
        importService.fetchContactsWithCompletion(
            [fetched](auto contacts, bool granted, auto error) {
                fetched->contacts = std::move(contacts);
                fetched->granted = granted;
                fetched->error = std::move(error);
                ++fetched->calls;
            });
        EXPECT_TRUE(runMainLoopUntil([&] { return fetched->calls == 1; }));
        return fetched;
    }

    // The file's elements, each decoded back into the contact's JSON record.
    static std::vector<nlohmann::json> elementsOf(const std::filesystem::path& file) {
        auto text = platform::FileManager::readAll(file);
        EXPECT_TRUE(text);
        std::vector<nlohmann::json> records;
        auto document = nlohmann::json::parse(*text);
        for (const auto& element : document.at("contacts")) {
            // Undoes both layers: the element is Base64 text, and its bytes are a JSON document of
            // their own.
            auto bytes = platform::Base64::decode(element.get<std::string>());
            records.push_back(nlohmann::json::parse(bytes->begin(), bytes->end()));
        }
        return records;
    }

    std::filesystem::path save(const std::vector<platform::AddressBookContact>& contacts) {
        std::optional<std::filesystem::path> written;
        // The callback writes to a local by reference and the result is checked right after the
        // call, so the serializer has to complete synchronously.
        serialization.saveContactsDataToFileWithCompletion(contacts, [&](auto file, auto error) {
            EXPECT_FALSE(error);
            written = file;
        });
        EXPECT_TRUE(written) << "before returning";
        return written.value_or("");
    }

    QVAddressBookImportService importService;
    QVAddressBookSerializationService serialization{contactsFolder()};
};

TEST_F(QVAddressBookReadingTest, OnlyContactsThatNameAPersonReachableSomehowAreLoaded) {
    auto onlyComposite = addressBookPerson(7);
    // Contact 7 keeps just a composite name and an email address, which is enough. Contact 3
    // cannot be reached, and the empty first name of contact 5 counts as no name.
    onlyComposite.name = {};
    onlyComposite.name.compositeName = "Acme Ltd";
    onlyComposite.phones.clear();
    onlyComposite.emails.push_back({"desk@acme.test", std::nullopt, std::nullopt});
    auto unreachable = addressBookPerson(3);
    unreachable.phones.clear();
    auto nameless = addressBookPerson(5);
    nameless.name = {};
    nameless.name.firstName = "";
    book->scriptContacts(
        {onlyComposite, addressBookPerson(9), unreachable, nameless, addressBookPerson(2)});
    book->scriptAccessStatus(platform::AddressBookAccessStatus::Granted);

    auto fetched = fetch();
    EXPECT_TRUE(fetched->granted);
    EXPECT_FALSE(fetched->error);
    ASSERT_TRUE(fetched->contacts);
    std::vector<int64_t> ids;
    for (const auto& contact : *fetched->contacts)
        ids.push_back(contact.recordID);
    // The book gave 7, 9, 3, 5, 2; what passes the filter comes in ascending record ID, not in
    // book order.
    EXPECT_THAT(ids, ElementsAre(2, 7, 9));
}

TEST_F(QVAddressBookReadingTest, AccessIsAskedOnceAndADenialLoadsNothing) {
    book->scriptContacts(addressBookPeople(1, 3));
    // Before the prompt is answered access is undetermined, so neither question may say yes.
    EXPECT_FALSE(importService.isAddressBookAccessGranted());
    EXPECT_FALSE(importService.isAddressBookAccessDenied());
    book->scriptPromptAnswer(false);

    auto fetched = fetch();
    EXPECT_FALSE(fetched->granted);
    EXPECT_FALSE(fetched->contacts);
    EXPECT_EQ(book->loadCount(), 0);
    EXPECT_TRUE(importService.isAddressBookAccessDenied());
    EXPECT_TRUE(manager->isAddressBookAccessDenied());
    // The second fetch goes by the earlier refusal: the prompt count stays at 1 and the book is
    // still not read.
    fetch();
    EXPECT_EQ(book->promptCount(), 1);
    EXPECT_EQ(book->loadCount(), 0);
}

TEST_F(QVAddressBookReadingTest, ARecordCarriesOnlyTheValuesTheContactHas) {
    auto contact = addressBookPerson(4);
    // 1700000000 is 2023-11-14 22:13:20 UTC; 23 hours and 59 minutes more make it 22:12:20 on the
    // 15th. A formatter working two hours ahead of UTC would print the 16th.
    contact.recordDate.modificationDate =
        QVDate(std::chrono::seconds(1700000000 + 23 * 3600 + 59 * 60));
    auto record = contact.jsonRecord();
    EXPECT_FALSE(record.contains("birthday"));
    EXPECT_FALSE(record.contains("thumbnail"));
    EXPECT_FALSE(record.contains("note"));
    EXPECT_EQ(record["recordDate"]["modificationDate"], "2023-11-15");
    EXPECT_EQ(record["recordDate"]["creationDate"], "1970-01-01");
    EXPECT_EQ(record["phones"][0]["number"], "+44 20 7946 1004");
    EXPECT_EQ(record["name"], (nlohmann::json{{"firstName", "Person 4"}}));

    std::vector<uint8_t> pixels(40 * 40 * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 7 % 251);
    contact.thumbnail = platform::Image::withPixels(40, 40, std::move(pixels));
    ASSERT_TRUE(contact.thumbnail);
    contact.birthday = QVDate(std::chrono::hours(24 * 365));
    // The contact's own ID 4 and the second 8 must not reach the record, which leaves 8 and 9.
    contact.linkedRecordIDs = {4, 8, 8, 9};
    contact.socialProfiles.push_back({"Mastodon", "ada", std::nullopt, std::nullopt});
    record = contact.jsonRecord();
    EXPECT_EQ(record["birthday"], "1971-01-01");
    EXPECT_EQ(record["linkedRecordIDs"], (nlohmann::json{8, 9}));
    EXPECT_EQ(record["socialProfiles"][0]["socialNetwork"], "Unknown");
    auto thumbnail = record["thumbnail"].get<std::string>();
    EXPECT_NE(thumbnail.find("\r\n"), std::string::npos);
    // A Base64 line of 64 characters stands for 48 bytes, so the first break falls at index 64.
    // The decoder below has to accept these breaks.
    EXPECT_EQ(thumbnail.find("\r\n"), 64u);
    EXPECT_TRUE(platform::Image::decode([&] {
        auto png = platform::Base64::decode(thumbnail);
        return std::string(png->begin(), png->end());
    }()));
}

TEST_F(QVAddressBookReadingTest, AFileHoldsEachContactsRecordInBase64) {
    auto one = save({addressBookPerson(1)});
    auto text = platform::FileManager::readAll(one);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(0, 13), "{\"contacts\":[");
    // Base64 has neither commas nor quotes, so one contact gives no comma and four quotes: two
    // around the key and two around the element. A record embedded as plain JSON would add more.
    EXPECT_EQ(std::count(text->begin(), text->end(), ','), 0);
    EXPECT_EQ(std::count(text->begin(), text->end(), '"'), 4);
    auto records = elementsOf(one);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], addressBookPerson(1).jsonRecord());

    auto unwritable = addressBookPerson(2);
    // These bytes are not valid UTF-8, so the note cannot become JSON text. The contact is skipped
    // without an error: two of three remain, and alone it leaves a valid file with an empty list.
    unwritable.note = std::string("\xff\xfe", 2);
    auto mixed = save({addressBookPerson(3), unwritable, addressBookPerson(4)});
    EXPECT_EQ(elementsOf(mixed).size(), 2u);
    EXPECT_EQ(platform::FileManager::readAll(save({unwritable})), "{\"contacts\":[]}");
    EXPECT_NE(one.parent_path(), mixed.parent_path());
}

// The files hold the member's address book: private folders, removed after use.
TEST_F(QVAddressBookReadingTest, FilesLiveInPrivateFoldersUntilRemoved) {
    auto file = save(addressBookPeople(1, 2));
    for (const auto& folder : {contactsFolder(), file.parent_path()}) {
        struct stat status {};
        ASSERT_EQ(stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_EQ(file.parent_path().parent_path(), contactsFolder());
    EXPECT_EQ(file.filename(), "contacts.json");

    // Only files written here are removed.
    auto elsewhere = folder() / "Elsewhere" / "contacts.json";
    ASSERT_FALSE(platform::FileManager::createDirectories(elsewhere.parent_path()));
    ASSERT_FALSE(platform::FileManager::writeAtomically(elsewhere, "{}"));
    serialization.removeContactsFile(elsewhere);
    EXPECT_TRUE(platform::FileManager::exists(elsewhere));
    // Removing a file takes its own folder along but leaves the root that the other files share.
    serialization.removeContactsFile(file);
    EXPECT_FALSE(platform::FileManager::exists(file.parent_path()));
    EXPECT_TRUE(platform::FileManager::exists(contactsFolder()));
}

} // namespace
} // namespace qvtest

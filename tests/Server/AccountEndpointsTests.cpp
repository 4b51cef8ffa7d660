/*
 * Sends the client's own request objects to the sample server and checks the answers through the
 * client's own model classes, so both sides are held to one format. Every test signs in member 0
 * and gives runCases a table whose cases pair a name with a request and, where there is something
 * to read, a check on the JSON answer. The tables rely on running from top to bottom: later rows
 * read back what earlier rows changed, or use an ID, an approval or a text message code that an
 * earlier row brought into being. Such values travel in locals of the test that the lambdas
 * capture by reference.
 */
#include "Classes/BusinessLogic/Factories/QVNotificationsFactory.h"
#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Models/Profile/QVFirmAutocompleteObject.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/Tags/QVTagGroup.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVCountriesRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVFirmsAutocompleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVInvestorTypesRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVJobsAutocompleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVTagsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsApprovalRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsSearchRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsUploadRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVServerContactsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Device/QVUpdateDeviceLocalInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Logs/QVLogsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationDeleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationsMarkAsReadRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVNotificationsCountRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVReadAllNotificationsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVTotalNotificationsCountRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVUnreadNotificationsCountRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Profile/QVUpdateProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Profile/QVUpdateProfileTagsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVAllConfigurationsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVChangePasswordRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVChangeSettingsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVConfirmPhoneNumberRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVSettingsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVValidatePhoneNumberRequest.h"
#include "Platform/Foundation/Base64.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Storage/ZipWriter.h"
#include "Server/Media/PictureGenerator.h"
#include "tests/Server/EndpointTable.h"
#include "tests/Server/ServerTestFixture.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace qvtest {
namespace {

using AccountEndpoints = ServerTestFixture;

// Reads JSON through the client's model mapping, so a field the server renames or retypes shows up
// as an unset or wrong property in the checks. Most callers use the result at once without testing
// the pointer.
template <class T> std::shared_ptr<T> mapped(const nlohmann::json& json) {
    return BaseObject::objectWithProperties<T>(json);
}

// The contacts file as the client writes it: Base64 of each contact's record.
std::string contactsFile(const std::vector<nlohmann::json>& records) {
    // Made an array from the start: a default json value is null, and without any record the file
    // would then hold null where a list belongs.
    nlohmann::json contacts = nlohmann::json::array();
    // Every record becomes JSON text first and Base64 second, so the outer list holds plain
    // strings and not nested objects.
    for (const auto& record : records)
        contacts.push_back(platform::Base64::encode(record.dump()));
    // The double braces matter: a list whose one element is a pair starting with a string becomes
    // an object, here {"contacts": [...]}.
    return nlohmann::json{{"contacts", contacts}}.dump();
}

// The code of the last text message the server sent.
std::string lastConfirmationCode(const std::filesystem::path& dataFolder) {
    // Needs a text message to have been written already. The loop keeps overwriting last, so the
    // newest line wins, and a closing newline adds no empty line after it.
    std::ifstream in(dataFolder / "text-messages.txt");
    std::string line, last;
    while (std::getline(in, line))
        last = line;
    // The code is taken to be the final six characters, so a line ending in "is 482913" gives
    // "482913". The line must have at least six characters, as substr throws otherwise.
    return last.substr(last.size() - 6);
}

// Walks through the life of the notifications: list them, count them, mark one as read, delete it,
// mark the rest as read, then see the counts at zero. Moving the read-all row up would break the
// count that expects more than zero.
TEST_F(AccountEndpoints, NotificationRowsAnswerWhatTheirCallersRead) {
    auto client = signedIn(0);
    // Filled by the check of the LIST row and used by the mark-as-read and delete rows.
    std::string firstID;
    const std::vector<EndpointCase> cases = {
        {"QVFeedNotificationsRequest LIST", row<QVFeedNotificationsRequest>([](auto& p) {
             p.limit = 50;
             p.filter = "LIST";
         }),
         [&](const nlohmann::json& answer, const Outcome&) {
             // The factory builds the notifications from the raw records. Comparing both sizes
             // below catches a record that did not become a notification.
             auto list = QVNotificationsFactory::notificationsFromObjects(answer["records"]);
             // Also guards list.front() further down. A failed ASSERT leaves this lambda only, so
             // firstID would then stay empty for the rows that use it.
             ASSERT_GE(list.size(), 5u);
             EXPECT_EQ(list.size(), answer["records"].size());
             for (const auto& notification : list) {
                 EXPECT_TRUE(notification->uniqueID && notification->content);
                 EXPECT_TRUE(notification->relatedFeedObject);
             }
             // The answer's from is the offset at which the next page starts: after a first page
             // of 7 records it has to be 7.
             EXPECT_EQ(mapped<QVPaging>(answer)->from, int64_t(list.size()));
             firstID = list.front()->uniqueID.value_or("");
         }},
        {"QVFeedNotificationsRequest STREAM", row<QVFeedNotificationsRequest>([](auto& p) {
             p.limit = 50;
             p.filter = "STREAM";
         }),
         [](const nlohmann::json& answer, const Outcome&) {
             auto strip = QVNotificationsFactory::feedNotificationsFromObjects(answer["records"]);
             ASSERT_EQ(strip.size(), answer["records"].size());
             // Without this flag the loop would pass on a strip that holds no actionable
             // notification at all, as its inner check would never run.
             bool actionable = false;
             for (const auto& notification : strip) {
                 if (!notification->isActionable) continue;
                 actionable = true;
                 // An actionable notification has to offer a choice, so a single action is not
                 // enough.
                 EXPECT_GE(listOf(notification->actions).size(), 2u);
             }
             EXPECT_TRUE(actionable);
         }},
        {"QVNotificationsCountRequest", row<QVNotificationsCountRequest>(),
         [](const nlohmann::json& answer, const Outcome&) {
             EXPECT_GT(answer["count"].get<int64_t>(), 0);
         }},
        {"QVFeedNotificationsMarkAsReadRequest",
         [&](ClientStack& stack) {
             // The row is built inside a lambda so that firstID is read when the case runs. While
             // the table itself is being built, the string is still empty.
             return row<QVFeedNotificationsMarkAsReadRequest>(NoFill{}, withID(firstID))(stack);
         }},
        {"QVFeedNotificationDeleteRequest",
         [&](ClientStack& stack) {
             // Deletes the notification that the row above marked as read, so it has to come
             // second: marking needs a notification that still exists.
             return row<QVFeedNotificationDeleteRequest>(NoFill{}, withID(firstID))(stack);
         }},
        {"QVReadAllNotificationsRequest", row<QVReadAllNotificationsRequest>()},
        {"QVTotalNotificationsCountRequest", row<QVTotalNotificationsCountRequest>(),
         [](const nlohmann::json& answer, const Outcome&) { EXPECT_EQ(answer["count"], 0); }},
        {"QVUnreadNotificationsCountRequest", row<QVUnreadNotificationsCountRequest>(),
         [](const nlohmann::json& answer, const Outcome&) {
             // Marking all notifications as read must leave the unread chat messages alone, so one
             // count is zero while the other stays above it.
             EXPECT_EQ(answer["notifications"], 0);
             EXPECT_GT(answer["messages"].get<int64_t>(), 0);
         }},
    };
    runCases(*client, cases);
}

// Changes settings, phone number, profile and tags, and reads them back in later rows. The setting
// changes stand before QVSettingsRequest, and the phone, profile and tag changes before
// QVProfileRequest, because those two rows check the new values.
TEST_F(AccountEndpoints, SettingsAndProfileRowsAnswerWhatTheirCallersRead) {
    auto client = signedIn(0);
    auto zipPath = folder / "log.zip";
    {
        // Builds a real archive for the logs row. addData and close return something that tests
        // true on failure, hence ASSERT_FALSE, and the archive has to be closed before its bytes
        // are read back below.
        std::optional<QVError> error;
        auto zip = platform::ZipWriter::create(zipPath, error);
        ASSERT_TRUE(zip);
        std::string log = "2025-06-01;GET;feed\n";
        ASSERT_FALSE(zip->addData(
            std::span(reinterpret_cast<const uint8_t*>(log.data()), log.size()), "qv_log.csv"));
        ASSERT_FALSE(zip->close());
    }
    std::ostringstream zipBytes;
    // Binary mode keeps the archive's bytes as they are on disk. The temporary stream lives until
    // the end of the statement, long enough for its buffer to be copied.
    zipBytes << std::ifstream(zipPath, std::ios::binary).rdbuf();
    const std::vector<EndpointCase> cases = {
        {"QVAllConfigurationsRequest", row<QVAllConfigurationsRequest>(),
         [](const nlohmann::json& answer, const Outcome&) {
             auto configuration = mapped<QVConfiguration>(answer);
             EXPECT_EQ(listOf(configuration->localSettings).size(), 2u);
             // Stops the check before the two lines below follow a messenger configuration that
             // was not in the answer.
             ASSERT_TRUE(configuration->messengerConfiguration);
             EXPECT_EQ(listOf(configuration->messengerConfiguration->pubNubChannels).size(), 4u);
             EXPECT_TRUE(configuration->messengerConfiguration->isGroupEnabled);
         }},
        {"QVChangeSettingsRequest", row<QVChangeSettingsRequest>(NoFill{},
                                                                 [](auto& c) {
                                                                     // Switches the sound off; the settings row further
                                                                     // down expects to find it off.
                                                                     c.settingCode = "LS-SOUND";
                                                                     c.settingValue = false;
                                                                 })},
        {"QVChangeSettingsRequest of a choice",
         row<QVChangeSettingsRequest>(NoFill{},
                                      [](auto& c) {
                                          // The same field that took a bool in the row above takes
                                          // text here. The stored "daily" comes back in the
                                          // settings row under its display name.
                                          c.settingCode = "EM-DIGEST";
                                          c.settingValue = std::string("daily");
                                      })},
        {"QVSettingsRequest", row<QVSettingsRequest>(),
         [](const nlohmann::json& answer, const Outcome&) {
             // The sections are keyed by the prefix of their setting codes: "LS-SOUND" is found
             // under "LS" and the digest choice under "EM".
             ASSERT_EQ(answer["settings"].size(), 3u);
             auto local = mapped<QVSettingsSection>(answer["settings"]["LS"]);
             // Starts as true, the opposite of what is expected, so a section without LS-SOUND
             // fails the check as surely as one where the change was lost.
             bool sound = true;
             for (const auto& setting : listOf(local->settings))
                 if (setting->settingCode == "LS-SOUND")
                     sound = std::dynamic_pointer_cast<QVBoolSetting>(setting)->settingValue;
             EXPECT_FALSE(sound);
             auto mail = mapped<QVSettingsSection>(answer["settings"]["EM"]);
             // The section needs at least one setting for front(). The cast gives null if the
             // first one is not a text setting, which the ASSERT catches before it is used.
             auto digest = std::dynamic_pointer_cast<QVTextSetting>(listOf(mail->settings).front());
             ASSERT_TRUE(digest);
             EXPECT_EQ(digest->settingValueDisplayName(), "Every day");
         }},
        {"QVValidatePhoneNumberRequest",
         row<QVValidatePhoneNumberRequest>([](auto& p) { p.phoneNumber = "+15550100123"; })},
        {"QVConfirmPhoneNumberRequest",
         [&](ClientStack& stack) {
             // The code exists only after the validation row has made the server write its text
             // message, so it is read when this case runs. Both rows must name the same phone
             // number.
             return row<QVConfirmPhoneNumberRequest>([&](auto& p) {
                 p.phoneNumber = "+15550100123";
                 p.code = lastConfirmationCode(folder / "data");
             })(stack);
         }},
        {"QVUpdateProfileRequest", row<QVUpdateProfileRequest>([](auto& p) {
             // The headline, the country and the picture set here are compared again in the
             // profile row below.
             p.professionalHeadline = "Chief Investment Officer, Europe";
             p.countryCode = "NL";
             p.imageData = *server::PictureGenerator::png("avatar", "someone-new");
         })},
        {"QVUpdateProfileTagsRequest", row<QVUpdateProfileTagsRequest>([](auto& p) {
             // Two slugs, which is why the profile is later expected to carry two tags.
             p.slugs = {"infrastructure", "private-credit"};
         })},
        {"QVProfileRequest of the own profile",
         [&](ClientStack& stack) {
             // Asks for the signed-in member's own profile, which gathers the effects of the
             // phone, profile and tag rows in one answer.
             return row<QVProfileRequest>(NoFill{}, withID(member(0).profileID))(stack);
         },
         [](const nlohmann::json& answer, const Outcome&) {
             auto user = mapped<QVUser>(answer["obj"]);
             EXPECT_EQ(user->professionalHeadline, "Chief Investment Officer, Europe");
             EXPECT_EQ(user->countryCode, "NL");
             // The profile update did not send this number, so it can only have come from the
             // confirmed text message code.
             EXPECT_EQ(user->phoneNumber, "+15550100123");
             ASSERT_TRUE(user->imageURL);
             // An address under the uploads folder shows that the picture sent as raw bytes was
             // stored and now stands as the member's image.
             EXPECT_NE(user->imageURL->absoluteString().find("/media/uploads/"), std::string::npos);
             EXPECT_EQ(listOf(user->tags).size(), 2u);
         }},
        {"QVUpdateDeviceLocalInfoRequest", row<QVUpdateDeviceLocalInfoRequest>([](auto& p) {
             p.timezone = "Europe/Amsterdam";
             p.countryCode = "NL";
             p.deviceName = "Test phone";
         })},
        {"QVLogsRequest", row<QVLogsRequest>([&](auto& p) {
             p.fileName = "qv_log.zip";
             p.fileData = zipBytes.str();
         })},
        {"QVChangePasswordRequest", row<QVChangePasswordRequest>([](auto& p) {
             // Last in the table, because member(0).password stops being the right password once
             // this row has succeeded.
             p.oldPassword = member(0).password;
             p.changedPassword = "Another-Password-9";
         })},
    };
    runCases(*client, cases);
}

// The contacts rows form a chain: the approval is asked for with the file's hash and size, its ID
// goes with the upload, and the uploaded people then appear in the list and in the search. The
// catalogue rows before them only read and do not depend on one another.
TEST_F(AccountEndpoints, CatalogueAndContactsRowsAnswerWhatTheirCallersRead) {
    auto client = signedIn(0);
    // Three records for three outcomes: one with a phone number who is no member, one whose email
    // belongs to member 1, and one with a name but no way to be reached. The second also gives its
    // name in two parts instead of one.
    std::string file =
        contactsFile({{{"name", {{"compositeName", "Wren Oakhurst"}}},
                       {"phones", {{{"number", "+15550100999"}}}}},
                      {{"name", {{"firstName", "Caspian"}, {"lastName", "Aldermere"}}},
                       {"emails", {{{"address", member(1).email}}}}},
                      {{"name", {{"compositeName", "Nobody Reachable"}}}}});
    auto filePath = folder / "contacts.json";
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before the upload reads it.
    std::ofstream(filePath) << file;
    // Hashes the same text that was written. dump() without an indent puts no line break in it, so
    // writing in text mode leaves the bytes equal to the hashed ones.
    std::string fileHash = platform::Digest::hexDigest(platform::DigestAlgorithm::MD5, file);
    std::string approvalID;
    const std::vector<EndpointCase> cases = {
        {"QVFirmsAutocompleteRequest",
         row<QVFirmsAutocompleteRequest>([](auto& p) { p.query = "capital"; }),
         [](const nlohmann::json& answer, const Outcome&) {
             // Indexing a constant JSON array past its end is undefined, so an empty answer has to
             // stop here.
             ASSERT_FALSE(answer["firms"].empty());
             auto firm = mapped<QVFirmAutocompleteObject>(answer["firms"][0]);
             EXPECT_TRUE(firm->uniqueID && firm->name);
         }},
        {"QVJobsAutocompleteRequest",
         row<QVJobsAutocompleteRequest>([](auto& p) { p.query = "chief"; }),
         [](const nlohmann::json& answer, const Outcome&) {
             ASSERT_GE(answer["job_titles"].size(), 3u);
             EXPECT_TRUE(answer["job_titles"][0].is_string());
         }},
        {"QVInvestorTypesRequest", row<QVInvestorTypesRequest>(),
         [](const nlohmann::json& answer, const Outcome&) {
             auto owner = mapped<QVInvestorType>(answer["investor_types"][0]);
             EXPECT_TRUE(owner->code && owner->title);
             auto children = listOf(owner->children);
             ASSERT_FALSE(children.empty());
             // Three levels deep: family offices have kinds of their own.
             bool deeper = false;
             // One child with children of its own is enough; the others may be leaves.
             for (const auto& child : children)
                 deeper = deeper || !listOf(child->children).empty();
             EXPECT_TRUE(deeper);
         }},
        {"QVTagsRequest", row<QVTagsRequest>(),
         [](const nlohmann::json& answer, const Outcome&) {
             auto group = mapped<QVTagGroup>(answer["tags"][0]);
             EXPECT_TRUE(group->title);
             auto tags = listOf(group->tags);
             ASSERT_FALSE(tags.empty());
             EXPECT_TRUE(tags[0]->uniqueID && tags[0]->name);
             // A group longer than the 18 chips a screen shows, and a tag in two groups.
             size_t longest = 0;
             // Counts how often a slug turns up over all groups. A tag listed in the first and the
             // fourth group ends at 2, which is what the last check looks for.
             std::map<std::string, int> groupsOfSlug;
             for (const auto& json : answer["tags"]) {
                 auto tagsOfGroup = listOf(mapped<QVTagGroup>(json)->tags);
                 longest = std::max(longest, tagsOfGroup.size());
                 for (const auto& tag : tagsOfGroup)
                     ++groupsOfSlug[tag->uniqueID.value_or("")];
             }
             EXPECT_GT(longest, 18u);
             EXPECT_TRUE(std::any_of(groupsOfSlug.begin(), groupsOfSlug.end(),
                                     [](const auto& entry) { return entry.second > 1; }));
         }},
        {"QVCountriesRequest", row<QVCountriesRequest>(),
         [](const nlohmann::json& answer, const Outcome&) {
             EXPECT_GT(answer["countries"].size(), 200u);
         }},
        {"QVContactsApprovalRequest", row<QVContactsApprovalRequest>([&](auto& p) {
             // These figures describe the file made at the top: three records, its length in bytes
             // and its hash. A record added there needs the count changed here.
             p.fileHash = fileHash;
             p.recordCount = 3;
             p.fileSize = int64_t(file.size());
             p.actionType = "POST";
         }),
         [&](const nlohmann::json& answer, const Outcome&) {
             EXPECT_EQ(answer["approval"]["fileHash"], fileHash);
             // Kept for the upload row. get throws if the ID is missing or is not text.
             approvalID = answer["approval"]["approvalId"].get<std::string>();
         }},
        {"QVContactsUploadRequest",
         [&](ClientStack& stack) {
             // Built when the case runs, since approvalID is empty until the approval has been
             // answered.
             return row<QVContactsUploadRequest>([&](auto& p) {
                 p.approvalId = approvalID;
                 p.fileHash = fileHash;
                 p.fileFormat = "IOSRAW";
                 p.fileURL = filePath;
             })(stack);
         }},
        {"QVServerContactsRequest", row<QVServerContactsRequest>([](auto& p) {
             p.from = 0;
             p.limit = 50;
             p.testData = "false";
         }),
         [](const nlohmann::json& answer, const Outcome&) {
             std::vector<std::string> names;
             std::vector<std::string> invitable;
             for (const auto& json : answer["contacts"]) {
                 auto contact = mapped<QVServerContact>(json);
                 // Comparing an empty optional with a text counts as unequal, so contacts without
                 // a profile pass and only the concierge's own profile fails.
                 EXPECT_NE(contact->profileID, "prof_qvconcierge");
                 names.push_back(contact->displayName.value_or(""));
                 // A contact without a profile is someone to invite, and the description then
                 // holds the phone number to reach them.
                 if (!contact->profileID)
                     invitable.push_back(contact->contactDescription.value_or(""));
             }
             // The uploaded member is listed once, as a member; the contact without a way to
             // reach them is dropped. The two of the sample address book stay.
             EXPECT_EQ(std::count(names.begin(), names.end(), "Caspian Aldermere"), 1);
             // Sorted so that the server's order does not matter. In byte order a space comes
             // before a digit, which puts "+1 212" ahead of "+1555".
             std::sort(invitable.begin(), invitable.end());
             EXPECT_EQ(invitable, (std::vector<std::string>{"+1 212 555 0147", "+15550100999",
                                                            "+44 20 7946 0321"}));
             EXPECT_TRUE(answer["invite_text"].is_string());
             // Fewer contacts than the limit of 50 are listed, so paging has to say that nothing
             // follows.
             EXPECT_TRUE(mapped<QVPaging>(answer)->isLastPage());
         }},
        {"QVContactsSearchRequest", row<QVContactsSearchRequest>([](auto& p) {
             // Typed in lower case, while the uploaded name has a capital, so the search has to
             // ignore case to find its single match.
             p.query = "oak";
             p.from = 0;
             p.limit = 50;
         }),
         [](const nlohmann::json& answer, const Outcome&) {
             ASSERT_EQ(answer["contacts"].size(), 1u);
             EXPECT_EQ(mapped<QVServerContact>(answer["contacts"][0])->displayName,
                       "Wren Oakhurst");
         }},
    };
    runCases(*client, cases);
}

} // namespace
} // namespace qvtest

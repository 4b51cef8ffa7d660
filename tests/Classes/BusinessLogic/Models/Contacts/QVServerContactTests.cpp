/*
 * Checks how a server contact is filled from JSON and written back. The first test passes a full
 * payload, the expected output and a set of field checks to the shared round-trip helper. The
 * second fills one object twice, to see which values a poorer payload may change.
 */
#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

using nlohmann::json;

TEST(QVServerContact, RoundTripsAndKeepsTheDescriptionForItself) {
    qvtest::expectRoundTrip(
        {"QVServerContact", qvtest::makeObject<QVServerContact>,
         R"({"contactId": "c_1", "contactHash": "h", "description": "+41 44 000 00 00",
             "displayName": "Ann Lee", "pictureUrl": "https://img.example.com/ann.jpg",
             "profileId": "prof_ann", "status": "MEMBER", "isChatReady": true,
             "unreadMessages": "3"})",
         R"({"id": 0, "contactId": "c_1", "unique_id": "c_1", "contactHash": "h",
             "description": "+41 44 000 00 00", "displayName": "Ann Lee",
             "pictureUrl": "https://img.example.com/ann.jpg", "profileId": "prof_ann",
             "status": "MEMBER", "isChatReady": true, "unreadMessages": 3})",
         qvtest::fields<QVServerContact>([](const auto& contact) {
             // The input has no "unique_id": the value is taken from "contactId", and the output
             // carries both keys.
             EXPECT_EQ(contact.uniqueID, "c_1");
             EXPECT_EQ(contact.contactDescription, "+41 44 000 00 00");
             // The "description" text goes to contactDescription alone, so code that reads
             // objectDescription finds nothing on a contact.
             EXPECT_EQ(contact.objectDescription, std::nullopt);
             EXPECT_EQ(contact.profileID, "prof_ann");
             EXPECT_EQ(contact.pictureURL, platform::URL::parse("https://img.example.com/ann.jpg"));
             EXPECT_TRUE(contact.isChatReady);
             // The count arrives as the string "3" and is written back as the number 3.
             EXPECT_EQ(contact.unreadMessagesCount, 3);
             EXPECT_EQ(contact.chatId, std::nullopt);
         })});
}

TEST(QVServerContact, NullsLeaveTheCountAndFlagAndWrongTypesAreIgnored) {
    auto contact = BaseObject::objectWithProperties<QVServerContact>(
        json::parse(R"({"isChatReady": true, "unreadMessages": 4, "displayName": "Ann"})"));
    // This fills the same object again, so true, 4 and "Ann" must outlive the nulls and the number
    // 7, while the picture, never set before, stays empty.
    contact->fillWithProperties(json::parse(
        R"({"isChatReady": null, "unreadMessages": null, "displayName": 7, "pictureUrl": 1})"));
    EXPECT_TRUE(contact->isChatReady);
    EXPECT_EQ(contact->unreadMessagesCount, 4);
    EXPECT_EQ(contact->displayName, "Ann");
    EXPECT_EQ(contact->pictureURL, std::nullopt);
}

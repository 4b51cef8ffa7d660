/*
 * Follows one full member profile from JSON into a QVUser and out again in several forms: its
 * dictionary, its archive, its answers through QVPeopleModuleProfile, a compact reference and a
 * QVFeedPeople. Most tests start from a freshly parsed fixture, so changes made to one user do not
 * reach another test. The name tests matter to the rest, because name() and getProfileName() treat
 * a missing part differently and the conversions depend on which one is used.
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/ProfileActions/QVProfileAction.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Platform/Foundation/JSON.h"
#include "tests/Classes/BusinessLogic/Models/User/UserFixture.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

std::optional<platform::URL> userLink(const char* text) {
    return platform::URL::parse(text);
}

std::shared_ptr<QVUser> fixtureUser() {
    return BaseObject::objectWithProperties<QVUser>(qvtest::userFixture());
}

} // namespace

TEST(QVUser, ReadsTheWholeProfileAndSurvivesArchiving) {
    auto user = fixtureUser();
    EXPECT_EQ(user->uniqueID, "prof_ann");
    EXPECT_EQ(user->firstName, "Ann");
    EXPECT_EQ(user->lastName, "Lee");
    EXPECT_EQ(user->professionalHeadline, "Partner at Acme");
    EXPECT_EQ(user->country, "Switzerland");
    EXPECT_EQ(user->countryCode, "CH");
    EXPECT_EQ(user->phoneNumber, "+41440000000");
    EXPECT_EQ(user->summary, "Twenty years in private markets.");
    EXPECT_EQ(user->imageURL, userLink("https://img.example.com/ann.jpg"));
    EXPECT_EQ(user->companyName, "Acme Capital");
    EXPECT_EQ(user->companyLogoURL, userLink("https://img.example.com/acme.png"));
    EXPECT_EQ(user->companyUniqueID, "firm_acme");
    ASSERT_TRUE(user->tags);
    ASSERT_EQ(user->tags->size(), 2u);
    // The second tag is sent with the slug "re" and no unique_id, so this also shows the slug
    // serving as the ID inside a profile.
    EXPECT_EQ(user->tags->at(1)->uniqueID, "re");
    ASSERT_TRUE(user->mutualInterests);
    EXPECT_EQ(user->mutualInterests->at(0)->name, "Private equity");
    ASSERT_TRUE(user->mutualContacts);
    EXPECT_EQ(user->mutualContacts->at(0)->getProfileName(), "Bob Stone");
    ASSERT_TRUE(user->action);
    EXPECT_EQ(user->action->actionType, QVProfileActionTypeUserChat);
    // The action's JSON key "type" fills actionType, while the field named type stays empty.
    // Writing must still produce "type": "USER_CHAT", as checked further down.
    EXPECT_EQ(user->action->type, std::nullopt);
    ASSERT_TRUE(user->investorLevel);
    // The level's "code" lands in uniqueID, whereas the child investor type below keeps its "code"
    // in a field of that name.
    EXPECT_EQ(user->investorLevel->uniqueID, "QVROLE_0100_EXPERIENCED");
    ASSERT_TRUE(user->investorType);
    ASSERT_TRUE(user->investorType->children);
    EXPECT_EQ(user->investorType->children->at(0)->code, "AO_PF");
    EXPECT_EQ(user->cacheUniqueID(), "prof_ann");

    json written = user->dictionaryRepresentation();
    const json fixture = qvtest::userFixture();
    // Compares the top-level string values, the created date among them, so the date must be
    // written in the same text form it was read in. Nested objects are skipped because writing
    // adds keys to them, such as the id and unique_id of a tag. A key missing from the output
    // makes at() throw and fails the test.
    for (const auto& [key, value] : fixture.items()) {
        if (value.is_string()) {
            EXPECT_EQ(written.at(key), value) << key;
        }
    }
    EXPECT_EQ(written.at("action").at("type"), "USER_CHAT");
    EXPECT_EQ(written.at("mutual_contacts").at(0).at("unique_id"), "prof_bob");

    // The archive is turned into text and parsed again, so the user is restored from what JSON can
    // hold and not from values still in memory.
    auto restored = std::dynamic_pointer_cast<QVUser>(
        BaseObject::objectWithArchive(json::parse(user->archivedValue().dump())));
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->isEqual(*user));
    EXPECT_EQ(restored->investorType->children->at(0)->title, "Pension fund");
}

TEST(QVUser, JoinsTheNamesForItsNameAndItsProfileName) {
    using Name = std::optional<std::string>;
    struct Case {
        Name first, last;
        std::string name, profileName;
    };
    // In each row name() leaves out a missing or empty part together with the space, while
    // getProfileName() puts the space in regardless. With no first name and "Lee" they give "Lee"
    // and " Lee"; with neither name they give "" and " ".
    const std::vector<Case> cases = {
        {"Ann", "Lee", "Ann Lee", "Ann Lee"}, {std::nullopt, "Lee", "Lee", " Lee"},
        {"", "Lee", "Lee", " Lee"},           {"Ann", std::nullopt, "Ann", "Ann "},
        {"Ann", "", "Ann", "Ann "},           {std::nullopt, std::nullopt, "", " "},
    };
    for (const auto& c : cases) {
        QVUser user;
        user.firstName = c.first;
        user.lastName = c.last;
        EXPECT_EQ(user.name(), c.name) << c.first.value_or("-") << "/" << c.last.value_or("-");
        EXPECT_EQ(user.getProfileName(), c.profileName);
    }
}

TEST(QVUser, AnswersThePeopleSection) {
    auto user = fixtureUser();
    // Reads through the interface reference, so these are the overrides a people section would
    // reach, not the user's own fields.
    const QVPeopleModuleProfile& profile = *user;
    EXPECT_EQ(profile.getUniqueID(), "prof_ann");
    EXPECT_EQ(profile.getProfileName(), "Ann Lee");
    EXPECT_EQ(profile.getProfileJobTitle(), "Partner at Acme");
    EXPECT_EQ(profile.getProfileImageURL(), userLink("https://img.example.com/ann.jpg"));
    EXPECT_EQ(profile.getProfileFirmLogoURL(), userLink("https://img.example.com/acme.png"));
}

TEST(QVUser, CompactsToAProfileReferenceWithoutItsSlug) {
    auto user = fixtureUser();
    // Both values are set to show that they do not carry over: the reference says PROFILE in spite
    // of "SPEAKER" and has no bookmark entry. Since the whole dictionary is compared, the
    // fixture's slug "ann-lee" must be absent as well.
    user->type = "SPEAKER";
    user->bookmarkInfo = std::make_shared<QVBookmarkInfo>();
    auto reference = user->compactObject();
    ASSERT_TRUE(reference);
    // The result is a plain feed object, not a QVFeedPeople, and className() reports that.
    EXPECT_EQ(reference->className(), "QVFeedObject");
    EXPECT_EQ(reference->dictionaryRepresentation(), json::parse(R"({
        "id": 0, "unique_id": "prof_ann", "type": "PROFILE", "title": "Ann Lee",
        "description": "Partner at Acme", "pictureUrl": "https://img.example.com/ann.jpg"})"));
}

TEST(QVFeedPeople, IsMadeFromAFullProfile) {
    auto user = fixtureUser();
    auto bookmark = std::make_shared<QVBookmarkInfo>();
    bookmark->bookmarkID = "b1";
    user->bookmarkInfo = bookmark;
    auto person = QVFeedPeople::createWithUser(*user);
    EXPECT_EQ(person->uniqueID, "prof_ann");
    // Unlike the compact reference, this conversion keeps the slug, the created date and the
    // bookmark.
    EXPECT_EQ(person->slug, "ann-lee");
    EXPECT_EQ(person->type, "PROFILE");
    EXPECT_EQ(person->createdDate, user->createdDate);
    ASSERT_TRUE(person->bookmarkInfo);
    EXPECT_EQ(person->bookmarkInfo->bookmarkID, "b1");
    EXPECT_EQ(person->title, "Ann Lee");
    EXPECT_EQ(person->additionalInfo, "Partner at Acme");
    EXPECT_EQ(person->objectDescription, "Twenty years in private markets.");
    EXPECT_EQ(person->imageURL, userLink("https://img.example.com/ann.jpg"));
    EXPECT_EQ(person->firmLogoURL, userLink("https://img.example.com/acme.png"));

    // With no names set the title is "", which is what name() gives; getProfileName() would have
    // given a single space.
    QVUser nameless;
    nameless.uniqueID = "prof_x";
    auto anonymous = QVFeedPeople::createWithUser(nameless);
    EXPECT_EQ(anonymous->title, "");
    EXPECT_EQ(anonymous->uniqueID, "prof_x");
    EXPECT_EQ(anonymous->type, "PROFILE");
}

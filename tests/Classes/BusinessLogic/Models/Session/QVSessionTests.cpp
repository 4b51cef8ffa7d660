/*
 * Checks that a session takes its token and user from a login answer, survives archiving, and
 * copes with partial or malformed answers. A missing or mistyped part leaves just its own field
 * empty, while an answer that is not a JSON object gives no session and an error.
 */
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Platform/Foundation/JSON.h"
#include "tests/Classes/BusinessLogic/Models/User/UserFixture.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

json loginAnswer() {
    return json{{"profile", qvtest::userFixture()}, {"token", "tok_123"}};
}

} // namespace

TEST(QVSession, IsReadFromALoginAnswerAndRestoredFromItsArchive) {
    std::optional<QVError> error;
    auto session = BaseObject::objectWithProperties<QVSession>(loginAnswer(), error);
    ASSERT_FALSE(error);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->token, "tok_123");
    ASSERT_TRUE(session->user);
    EXPECT_EQ(session->user->uniqueID, "prof_ann");
    // The tag is selected before archiving so that the end of the test can show the selection
    // being lost.
    session->user->tags->at(0)->setIsSelected(true);

    json archive = json::parse(session->archivedValue().dump());
    const json& stored = archive.at("dictionaryRepresentation");
    EXPECT_EQ(stored.at("token"), "tok_123");
    EXPECT_EQ(stored.at("profile").at("investor_level").at("code"), "QVROLE_0100_EXPERIENCED");

    auto restored = std::dynamic_pointer_cast<QVSession>(BaseObject::objectWithArchive(archive));
    ASSERT_TRUE(restored);
    // Equality holds although the tag is selected in one session and not in the other, so the
    // selection must stay out of the comparison.
    EXPECT_TRUE(restored->isEqual(*session));
    ASSERT_TRUE(restored->user);
    EXPECT_FALSE(restored->user->tags->at(0)->isSelected());
}

TEST(QVSession, KeepsWhateverPartOfTheAnswerIsThere) {
    auto tokenOnly = BaseObject::objectWithProperties<QVSession>(json{{"token", "tok_1"}});
    EXPECT_EQ(tokenOnly->token, "tok_1");
    EXPECT_EQ(tokenOnly->user, nullptr);

    auto profileOnly =
        BaseObject::objectWithProperties<QVSession>(json{{"profile", qvtest::userFixture()}});
    EXPECT_EQ(profileOnly->token, std::nullopt);
    ASSERT_TRUE(profileOnly->user);

    // This profile has just names and an identifier, which is enough for a user and its full name.
    auto signup = BaseObject::objectWithProperties<QVSession>(json::parse(
        R"({"profile": {"first_name": "Ann", "last_name": "Lee", "unique_id": "prof_ann"},
            "token": "tok_2"})"));
    ASSERT_TRUE(signup->user);
    EXPECT_EQ(signup->user->name(), "Ann Lee");
    EXPECT_EQ(signup->token, "tok_2");

    // Both values have the wrong type, a string for the profile and a number for the token. Each
    // is dropped without conversion, and the session itself is still made.
    auto malformed = BaseObject::objectWithProperties<QVSession>(
        json::parse(R"({"profile": "prof_ann", "token": 42})"));
    EXPECT_EQ(malformed->user, nullptr);
    EXPECT_EQ(malformed->token, std::nullopt);
}

TEST(QVSession, AnAnswerThatIsNotAnObjectGivesAnError) {
    // An empty array, a string, null and a number are all valid JSON, so parsing succeeds and the
    // refusal comes from the mapping.
    for (const char* text : {"[]", "\"token\"", "null", "12"}) {
        std::optional<QVError> error;
        auto session = BaseObject::objectWithProperties<QVSession>(json::parse(text), error);
        EXPECT_EQ(session, nullptr) << text;
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->domain, kQVObjectMappingErrorDomain);
    }
}

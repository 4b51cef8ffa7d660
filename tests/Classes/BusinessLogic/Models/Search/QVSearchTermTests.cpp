/*
 * Checks that a search term is compared by its text and archived without its filter, and that a
 * mail item is written back as it was read.
 */
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Models/Share/QVMailItem.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

using nlohmann::json;

TEST(QVSearchTerm, ComparesByTextAloneAndLosesItsFilterOnTheWay) {
    auto term = QVSearchTerm::createWithString("private equity");
    EXPECT_EQ(term->string, "private equity");
    EXPECT_EQ(term->filter, std::nullopt);
    EXPECT_EQ(term->dictionaryRepresentation(),
              json::parse(R"({"id": 0, "search": "private equity"})"));

    // The two filters differ on purpose. Equality and hash must both ignore them, since equal
    // objects with different hashes would break hashed lookup.
    term->filter = "PROFILE";
    auto other = QVSearchTerm::createWithString("private equity");
    other->filter = "NEWS";
    EXPECT_TRUE(term->isEqual(*other));
    EXPECT_EQ(term->hash(), other->hash());

    auto restored = std::dynamic_pointer_cast<QVSearchTerm>(
        BaseObject::objectWithArchive(json::parse(term->archivedValue().dump())));
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->string, "private equity");
    // The term had the filter PROFILE when it was archived, so an empty one here shows that the
    // archive does not carry it.
    EXPECT_EQ(restored->filter, std::nullopt);
}

TEST(QVMailItem, RoundTripsItsSubjectAndBody) {
    // The fixture includes an id of 0 because that is written even when nothing set it.
    qvtest::expectRoundTrip({"QVMailItem", qvtest::makeObject<QVMailItem>,
                             R"({"id": 0, "title": "Read this", "html": "<p>Hello</p>"})", "",
                             qvtest::fields<QVMailItem>([](const auto& mail) {
                                 EXPECT_EQ(mail.title, "Read this");
                                 EXPECT_EQ(mail.html, "<p>Hello</p>");
                             })});
}

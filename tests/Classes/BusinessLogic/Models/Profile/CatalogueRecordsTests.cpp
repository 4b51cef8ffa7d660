/*
 * Checks the small catalogue records that fill pickers and suggestions: how several JSON keys feed
 * one field, and what survives writing or copying. Country, investor level and firm go through a
 * shared round-trip table, each row pairing JSON with a lambda that inspects the parsed fields.
 * Investor type is a tree, so it has its own test, which walks down the children and then compares
 * a copy with its source.
 */
#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Profile/QVFirmAutocompleteObject.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

using nlohmann::json;
using qvtest::fields;
using qvtest::makeObject;

TEST(CatalogueRecords, RoundTripWithTheirSecondKeys) {
    const std::vector<qvtest::RoundTripCase> cases = {
        {"QVCountry", makeObject<QVCountry>,
         R"({"id": 0, "unique_id": "CH", "country": "Switzerland"})", "",
         fields<QVCountry>([](const auto& country) {
             EXPECT_EQ(country.uniqueID, "CH");
             EXPECT_EQ(country.name, "Switzerland");
         })},
        {"QVInvestorLevel", makeObject<QVInvestorLevel>,
         R"({"code": "QVROLE_0200_JUNIOR", "display_title": "Junior", "summary": "Up to 5 years"})",
         R"({"id": 0, "code": "QVROLE_0200_JUNIOR", "unique_id": "QVROLE_0200_JUNIOR",
             "display_title": "Junior", "title": "Junior", "summary": "Up to 5 years"})",
         fields<QVInvestorLevel>([](const auto& level) {
             // The input has no `unique_id`, so the identifier is taken from `code`; likewise
             // `title` is filled from `display_title`. The longer JSON above holds both spellings
             // of each value.
             EXPECT_EQ(level.uniqueID, "QVROLE_0200_JUNIOR");
             EXPECT_EQ(level.title, "Junior");
             EXPECT_EQ(level.summary, "Up to 5 years");
         })},
        {"QVFirmAutocompleteObject", makeObject<QVFirmAutocompleteObject>,
         R"({"firm_id": "firm_7", "firm_name": "Acme Capital"})",
         R"({"id": 0, "firm_id": "firm_7", "unique_id": "firm_7", "firm_name": "Acme Capital"})",
         fields<QVFirmAutocompleteObject>([](const auto& firm) {
             // `firm_id` serves as the identifier here, in the way `code` does for the investor
             // level.
             EXPECT_EQ(firm.uniqueID, "firm_7");
             EXPECT_EQ(firm.name, "Acme Capital");
         })},
    };
    for (const auto& c : cases)
        qvtest::expectRoundTrip(c);
}

TEST(QVInvestorLevel, TakesItsTitleFromWhicheverKeyIsPresent) {
    // Each key is given alone, so neither spelling may depend on the other being there.
    for (const char* key : {"title", "display_title"}) {
        auto level = BaseObject::objectWithProperties<QVInvestorLevel>(json{{key, "Experienced"}});
        EXPECT_EQ(level->title, "Experienced") << key;
    }
    // Without a `code`, `unique_id` is enough to identify the level.
    auto level = BaseObject::objectWithProperties<QVInvestorLevel>(
        json::parse(R"({"unique_id": "QVROLE_0400_OTHER"})"));
    EXPECT_EQ(level->uniqueID, "QVROLE_0400_OTHER");
}

TEST(QVInvestorType, ReadsTheWholeTreeAndKeepsItsChooserStateLocal) {
    auto root = BaseObject::objectWithProperties<QVInvestorType>(json::parse(R"({
        "display_title": "Asset owner", "code": "AO", "children": [
            {"display_title": "Pension fund", "code": "AO_PF", "children": [
                {"display_title": "Public pension fund", "code": "AO_PF_PUB", "children": []}]},
            {"display_title": "Endowment", "code": "AO_EN"}]})"));
    // The ASSERT forms end the test at once, which keeps the dereferences and at() calls below
    // from running on a missing or shorter list.
    ASSERT_TRUE(root->children);
    ASSERT_EQ(root->children->size(), 2u);
    const auto& pension = root->children->at(0);
    ASSERT_TRUE(pension->children);
    ASSERT_EQ(pension->children->size(), 1u);
    const auto& leaf = pension->children->at(0);
    EXPECT_EQ(leaf->code, "AO_PF_PUB");
    EXPECT_EQ(leaf->title, "Public pension fund");
    // An empty array and a missing key stay distinct: the leaf has a list with nothing in it,
    // while "Endowment", sent without `children`, has no list.
    ASSERT_TRUE(leaf->children);
    EXPECT_TRUE(leaf->children->empty());
    EXPECT_FALSE(root->children->at(1)->children);

    // All three are moved off their defaults first; otherwise the checks on the copy could not
    // tell a dropped value from one carried over.
    root->level = 1;
    root->isRoot = true;
    root->isSelected = true;
    auto copy = std::dynamic_pointer_cast<QVInvestorType>(root->copy());
    ASSERT_TRUE(copy);
    // Equality holds although level, isRoot and isSelected differ between the two, so these three
    // take no part in isEqual.
    EXPECT_TRUE(copy->isEqual(*root));
    EXPECT_EQ(copy->level, 0);
    EXPECT_FALSE(copy->isRoot);
    EXPECT_FALSE(copy->isSelected);
    // The copy reaches down to the third level, not just the root's own fields.
    EXPECT_EQ(copy->children->at(0)->children->at(0)->code, "AO_PF_PUB");
}

/*
 * Pins down how tags and tag groups are read from JSON and written back. A tag's slug moves into
 * uniqueID on reading and is written out under two keys, while its chip flags stay with the one
 * object in memory. A group reads its title and a list of such tags.
 */
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/Tags/QVTagGroup.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

using nlohmann::json;

TEST(QVTag, KeepsTheServerSlugAsItsUniqueIDAndWritesItUnderBothKeys) {
    auto tag = BaseObject::objectWithProperties<QVTag>(
        json::parse(R"({"name": "Private equity", "slug": "private-equity"})"));
    // The slug text ends up in uniqueID alone; the slug field and its getter stay empty although
    // the JSON had that key.
    EXPECT_EQ(tag->uniqueID, "private-equity");
    EXPECT_EQ(tag->slug, std::nullopt);
    EXPECT_EQ(tag->getSlug(), std::nullopt);
    EXPECT_EQ(tag->getName(), "Private equity");
    EXPECT_EQ(tag->dictionaryRepresentation(),
              json::parse(R"({"id": 0, "name": "Private equity", "slug": "private-equity",
                              "unique_id": "private-equity"})"));
}

TEST(QVTag, ChipFlagsLiveWithTheObjectOnly) {
    auto tag = BaseObject::objectWithProperties<QVTag>(json::parse(R"({"slug": "pe"})"));
    // The flags are set through the base reference and read back through the tag, so both must
    // reach the same state.
    QVTagCloudItem& chip = *tag;
    EXPECT_FALSE(chip.isMutual());
    EXPECT_FALSE(chip.isSelected());
    chip.setIsMutual(true);
    chip.setIsSelected(true);
    EXPECT_TRUE(tag->isMutual());
    EXPECT_TRUE(tag->isSelected());

    // A copy and an archived tag both start with cleared flags yet still count as equal to the
    // flagged original, so isEqual must leave the flags out.
    for (auto other : {tag->copy(), BaseObject::objectWithArchive(tag->archivedValue())}) {
        auto copied = std::dynamic_pointer_cast<QVTag>(other);
        ASSERT_TRUE(copied);
        EXPECT_TRUE(copied->isEqual(*tag));
        EXPECT_FALSE(copied->isMutual());
        EXPECT_FALSE(copied->isSelected());
    }
}

TEST(QVTagGroup, ReadsItsTitleAndTags) {
    qvtest::expectRoundTrip(
        {"QVTagGroup", qvtest::makeObject<QVTagGroup>,
         R"({"display_title": "Asset classes", "items": [{"name": "Private equity", "slug": "pe"},
             {"name": "Hedge funds", "slug": "hf"}, "not a tag"]})",
         R"({"id": 0, "display_title": "Asset classes", "items": [
             {"id": 0, "name": "Private equity", "slug": "pe", "unique_id": "pe"},
             {"id": 0, "name": "Hedge funds", "slug": "hf", "unique_id": "hf"}]})",
         qvtest::fields<QVTagGroup>([](const auto& group) {
             EXPECT_EQ(group.title, "Asset classes");
             ASSERT_TRUE(group.tags);
             // Three entries are sent, but the string "not a tag" is dropped, which leaves two
             // tags in their original order.
             ASSERT_EQ(group.tags->size(), 2u);
             EXPECT_EQ(group.tags->at(1)->uniqueID, "hf");
         })});
}

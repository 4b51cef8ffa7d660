/*
 * Checks feed blocks, which hold a list of feed items and also answer as sections of a search
 * result. Blocks are built from JSON text, then examined for the items they hold, the uniqueID
 * they take from those items, the cache key made for them and their answers through QVSearchBlock.
 * Blocks with the same uniqueID can still differ in content, which is why identity and cache key
 * are tested apart.
 */
#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockEvents.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

#include <set>

using nlohmann::json;

namespace {

std::shared_ptr<QVFeedBlockNewsSimple> newsBlock(const char* text) {
    return BaseObject::objectWithProperties<QVFeedBlockNewsSimple>(json::parse(text));
}

} // namespace

TEST(QVFeedBlock, RoundTripsItsItemsAsItsReferenceClass) {
    qvtest::expectRoundTrip(
        {"QVFeedBlockPeople", qvtest::makeObject<QVFeedBlockPeople>,
         R"({"id": 0, "type": "PROFILE", "unique_id": "prof_1", "title": "New members",
             "items": [{"id": 0, "unique_id": "prof_1", "type": "PROFILE", "title": "Ann Lee",
                        "firm_logo": "https://img.example.com/f.png"},
                       {"id": 0, "unique_id": "prof_2", "type": "PROFILE", "title": "Bob"}]})",
         "", qvtest::fields<QVFeedBlockPeople>([](const QVFeedBlockPeople& block) {
             EXPECT_EQ(block.feedTitle, "New members");
             // The item list can be missing altogether, so the check has to stop here before the
             // lines below dereference it.
             ASSERT_TRUE(block.feedObjects());
             ASSERT_EQ(block.feedObjects()->size(), 2u);
             // The cast gives null for any other class, so this proves the items were built as
             // QVFeedPeople and not merely as the base reference.
             for (const auto& item : *block.feedObjects())
                 EXPECT_TRUE(std::dynamic_pointer_cast<QVFeedPeople>(item));
             // Seen as a search section, the block answers the fixed title "PEOPLE", although its
             // feed title is "New members".
             const QVSearchBlock& search = block;
             EXPECT_EQ(search.getTitle(), "PEOPLE");
             EXPECT_EQ(search.getType(), "PROFILE");
             EXPECT_EQ(search.getSearchObjects(), *block.feedObjects());
         })});
}

// The block's own "unique_id" never wins over its first item's.
TEST(QVFeedBlock, IsIdentifiedByItsFirstItem) {
    // A uniqueID of std::nullopt means the block must end up with no id at all, not with an empty
    // string.
    struct Case {
        const char* text;
        std::optional<std::string> uniqueID;
    };
    // Once "items" is present it decides the id, even when it is empty or null: both remove "own".
    // An entry that is no object is skipped, so the list with "no object" in front yields "n2".
    // Only the block without the key keeps "own".
    for (
        const auto& c : std::vector<Case>{
            {R"({"type": "NEWS", "unique_id": "own", "items": [{"unique_id": "n1"}, {"unique_id": "n2"}]})",
             "n1"},
            {R"({"type": "NEWS", "unique_id": "own", "items": []})", std::nullopt},
            {R"({"type": "NEWS", "unique_id": "own", "items": ["no object", {"unique_id": "n2"}]})",
             "n2"},
            {R"({"type": "NEWS", "unique_id": "own", "items": null})", std::nullopt},
            {R"({"type": "NEWS", "unique_id": "own"})", "own"}}) {
        auto block = newsBlock(c.text);
        EXPECT_EQ(block->uniqueID, c.uniqueID) << c.text;
    }
    auto block = newsBlock(R"({"items": [{"unique_id": "n1"}]})");
    // Replacing the items in code follows the same rule as filling: the id was "n1" and an empty
    // list clears it, while the list itself stays present.
    block->setFeedObjects(std::vector<std::shared_ptr<QVFeedObject>>{});
    EXPECT_EQ(block->uniqueID, std::nullopt);
    EXPECT_TRUE(block->feedObjects() && block->feedObjects()->empty());
}

// Blocks that begin with the same item share their `uniqueID` but never a cache entry.
TEST(QVFeedBlock, CacheKeysTellApartBlocksThatShareTheirFirstItem) {
    auto first =
        newsBlock(R"({"type": "NEWS", "items": [{"unique_id": "n1"}, {"unique_id": "n2"}]})");
    auto second =
        newsBlock(R"({"type": "NEWS", "items": [{"unique_id": "n1"}, {"unique_id": "n3"}]})");
    // Only the type differs from the first block, so the key has to include it.
    auto renamedType = newsBlock(
        R"({"type": "SIMPLE_NEWS", "items": [{"unique_id": "n1"}, {"unique_id": "n2"}]})");
    // Ids that would run together with a plain separator.
    auto joined = newsBlock(R"({"type": "NEWS", "items": [{"unique_id": "n1_n2"}]})");
    // Same type and items as the first block but a separate object: its key must match, or a
    // rebuilt block would never find its cached entry.
    auto split =
        newsBlock(R"({"type": "NEWS", "items": [{"unique_id": "n1"}, {"unique_id": "n2"}]})");
    EXPECT_EQ(first->uniqueID, second->uniqueID);
    std::set<std::string> keys;
    // The set drops duplicates, so a size of 4 proves that no two keys are equal. With ids simply
    // joined by "_", "n1" and "n2" would give "n1_n2", the same as the single id of the joined
    // block.
    for (const auto& block : {first, second, renamedType, joined})
        keys.insert(QVBaseObjectCache::cacheKey(*block));
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_EQ(QVBaseObjectCache::cacheKey(*split), QVBaseObjectCache::cacheKey(*first));
    // A search from position 0 backwards can only match at the very start, so a result of 0 means
    // the key begins with the class name and the type.
    EXPECT_EQ(QVBaseObjectCache::cacheKey(*first).rfind("QVFeedBlockNewsSimple_NEWS_", 0), 0u);

    // The title is set after filling and just before the key is made, so the two people blocks
    // differ in nothing but their title.
    auto people = [](const char* title) {
        auto block = BaseObject::objectWithProperties<QVFeedBlockPeople>(
            json::parse(R"({"type": "PROFILE", "items": [{"unique_id": "p1"}]})"));
        block->feedTitle = title;
        return QVBaseObjectCache::cacheKey(*block);
    };
    EXPECT_NE(people("New members"), people("People you may know"));
}

TEST(QVFeedBlock, SearchTitlesAreTheKindsWhateverTheBlockSays) {
    auto events = BaseObject::objectWithProperties<QVFeedBlockEvents>(json::parse(
        R"({"type": "EVENT", "title": "Something else", "description": "Other",
            "items": [{"unique_id": "e1", "title": "Summit"}]})"));
    const QVSearchBlock& search = *events;
    EXPECT_EQ(search.getTitle(), "EVENTS");
    ASSERT_EQ(search.getSearchObjects().size(), 1u);
    // The item in the payload names no type, so its class can only come from the block that holds
    // it.
    EXPECT_TRUE(std::dynamic_pointer_cast<QVFeedEvent>(search.getSearchObjects().front()));
    // A block that was never filled answers with an empty list, so callers can loop over it
    // without checking first.
    EXPECT_TRUE(QVFeedBlockNewsSimple().getSearchObjects().empty());
}

/*
 * Checks three factories that pick a model class from the "type" word of a JSON object: one builds
 * feed blocks with their items, one builds feed objects for bookmarks, and one builds full content
 * objects or chats. The word lists at the top are shared, so that a word one factory accepts can
 * be shown to be refused by another. A further test runs whole feed pages through the feed
 * request's answer mapping and compares the archives of the resulting blocks.
 */
#include "Classes/BusinessLogic/Factories/QVBookmarksFactory.h"
#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"
#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"
#include "Platform/Foundation/JSON.h"
#include "tests/support/JSONReaders.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using nlohmann::json;

namespace {

// The order matters: the bookmark and content tests pair these words by index with their own lists
// of class names, so a word added or moved here needs the same change there.
const std::vector<std::string> kContentWords = {"NEWS", "RANKING", "EVENT",     "PROFILE",
                                                "JOB",  "SNH",     "SYNDICATE", "FIRM"};
// The feed block factory takes these words, while the bookmark and content factories must refuse
// them.
const std::vector<std::string> kFeedOnlyWords = {"SIMPLE_NEWS", "FEATURED_NEWS", "VIDEO_NEWS",
                                                 "PROMO"};
// Near misses a factory must not take: case, spaces, another kind.
const std::vector<std::string> kUnknownWords = {"news", " NEWS", "CHAT", ""};

// The block's own id "u1" differs from its item's id "i1", so a test can tell which of the two
// ends up on the block.
json withType(const std::string& type) {
    return {{"type", type}, {"unique_id", "u1"}, {"items", json::array({{{"unique_id", "i1"}}})}};
}

} // namespace

// The type word decides both the block class and the class of the items inside it. Several words
// may share a pair: NEWS and SIMPLE_NEWS both give the simple news classes, while FEATURED_NEWS
// and VIDEO_NEWS both give the big ones.
TEST(QVFeedBlocksFactory, ChoosesTheBlockAndItemClassesByTypeWord) {
    struct Case {
        std::string type;
        std::string blockClass;
        std::string itemClass;
        // The title the block reports as a search block; nullopt means that the block must not be
        // a QVSearchBlock at all.
        std::optional<std::string> searchTitle;
    };
    for (const auto& c : std::vector<Case>{
             {"NEWS", "QVFeedBlockNewsSimple", "QVFeedNewsSimple", "NEWS"},
             {"SIMPLE_NEWS", "QVFeedBlockNewsSimple", "QVFeedNewsSimple", "NEWS"},
             {"FEATURED_NEWS", "QVFeedBlockNewsBig", "QVFeedNewsBig", std::nullopt},
             {"VIDEO_NEWS", "QVFeedBlockNewsBig", "QVFeedNewsBig", std::nullopt},
             {"RANKING", "QVFeedBlockRankings", "QVFeedRankings", "RANKINGS"},
             {"EVENT", "QVFeedBlockEvents", "QVFeedEvent", "EVENTS"},
             {"PROFILE", "QVFeedBlockPeople", "QVFeedPeople", "PEOPLE"},
             {"PROMO", "QVFeedBlockSyndicateBanner", "QVFeedSyndicateBanner", std::nullopt},
             {"JOB", "QVFeedBlockJobs", "QVFeedJob", "JOBS"},
             {"SNH", "QVFeedBlockSearchesAndHires", "QVFeedSearchAndHire", "SEARCHES AND HIRES"},
             {"SYNDICATE", "QVFeedBlockSyndicate", "QVFeedSyndicate", "SYNDICATES"},
             {"FIRM", "QVFeedBlockFirms", "QVFeedFirm", "FIRMS"}}) {
        SCOPED_TRACE(c.type);
        auto block = QVFeedBlocksFactory::feedBlockForStreamBlock(withType(c.type));
        ASSERT_TRUE(block);
        EXPECT_EQ(block->className(), c.blockClass);
        // The original word is kept on the block, so SIMPLE_NEWS stays distinguishable from NEWS
        // although both give the same class.
        EXPECT_EQ(block->type, c.type);
        // The block is identified by its item's id, "i1", and not by the "u1" in its own
        // dictionary.
        EXPECT_EQ(block->uniqueID, "i1");
        ASSERT_TRUE(block->feedObjects() && block->feedObjects()->size() == 1);
        EXPECT_EQ(block->feedObjects()->front()->className(), c.itemClass);
        auto search = std::dynamic_pointer_cast<QVSearchBlock>(block);
        // A failed cast turns into nullopt, so one comparison checks both whether the block is a
        // search block and what its title is.
        EXPECT_EQ(search ? std::optional(search->getTitle()) : std::nullopt, c.searchTitle);
    }
}

// Six elements go in and two blocks come out. An unknown word, a missing type, a numeric type and
// a bare string are each skipped without stopping the walk, so the EVENT block after them is still
// built.
TEST(QVFeedBlocksFactory, DropsBlocksItDoesNotKnowAndKeepsTheOrder) {
    auto stream = json::parse(R"([
        {"type": "NEWS", "items": [{"unique_id": "n1"}]},
        {"type": "WEATHER", "items": [{"unique_id": "w1"}]},
        {"items": []},
        {"type": 7},
        "not a block",
        {"type": "EVENT", "items": [{"unique_id": "e1"}]}])");
    auto blocks = QVFeedBlocksFactory::feedBlocksForStream(stream);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->className(), "QVFeedBlockNewsSimple");
    EXPECT_EQ(blocks[1]->className(), "QVFeedBlockEvents");
    for (const auto& word : kUnknownWords)
        EXPECT_FALSE(QVFeedBlocksFactory::feedBlockForStreamBlock(withType(word))) << word;
    // The argument must be the array of blocks itself. An object that wraps it under "stream"
    // gives no blocks here; the next test goes through the request's mapping for such pages.
    for (const auto* text : {"null", "{}", R"({"stream": []})", "\"NEWS\""})
        EXPECT_TRUE(QVFeedBlocksFactory::feedBlocksForStream(json::parse(text)).empty()) << text;
}

// The same page as another server writes it: each item's keys in another order, fields the
// client does not know (nested ones among them, and keys as long as or longer than the known
// ones), and texts past ASCII as \u escapes.
TEST(QVFeedBlocksFactory, APageInAnotherServersOrderAndSpellingGivesTheSameBlocks) {
    // The reference page: ids and types come in a regular order and the texts are plain UTF-8. The
    // null bookmark_id in the second item covers a key that is present without a value.
    const std::string plain = R"({"stream": [
        {"type": "NEWS", "items": [
            {"unique_id": "n1", "title": "Zürich — 年金 📈", "created": "2019-06-14T15:00:00Z",
             "pictureUrl": "https://images.example.net/1/p.jpg",
             "bookmarkInfo": {"bookmark_id": "b1", "is_bookmarked": true}},
            {"unique_id": "n2", "title": "São Paulo", "created": "2019-06-15T15:00:00Z",
             "pictureUrl": "https://images.example.net/2/p.jpg",
             "bookmarkInfo": {"bookmark_id": null, "is_bookmarked": false}},
            {"unique_id": "n3", "title": "Köln", "created": "2019-06-16T15:00:00Z",
             "pictureUrl": "https://images.example.net/3/p.jpg",
             "bookmarkInfo": {"bookmark_id": "b3", "is_bookmarked": true}}]},
        {"type": "EVENT", "items": [{"unique_id": "e1", "title": "Genève"}]}],
        "seq_num": 7})";
    const std::string outside = R"({"served_by": {"region": "eu"}, "stream": [
        {"layout_hint": {"columns": 2}, "items": [
            {"tracking": {"features": ["wide"]}, "bookmarkInfo": {"is_bookmarked": true,
             "bookmark_id": "b1"}, "pictureUrl": "https://images.example.net/1/p.jpg",
             "created": "2019-06-14T15:00:00Z",
             "title": "Z\u00fcrich \u2014 \u5e74\u91d1 \ud83d\udcc8", "unique_id": "n1"},
            {"unique_id": "n2", "language_of_the_original_publication": "pt",
             "title": "S\u00e3o Paulo", "created": "2019-06-15T15:00:00Z",
             "pictureUrl": "https://images.example.net/2/p.jpg",
             "bookmarkInfo": {"bookmark_id": null, "is_bookmarked": false}, "authors": [{}]},
            {"title": "K\u00f6ln", "unique_id": "n3", "bookmarkInfo": {"bookmark_id": "b3",
             "is_bookmarked": true}, "created": "2019-06-16T15:00:00Z", "uniqueid": "x",
             "pictureUrl": "https://images.example.net/3/p.jpg"}], "type": "NEWS"},
        {"items": [{"title": "Gen\u00e8ve", "unique_id": "e1", "unique_ID": "x"}],
         "type": "EVENT"}], "seq_num": 7, "status": {"code": 0}})";
    // Joins the archives of the blocks in order, one per line, so a single string comparison
    // covers their classes, order and archived fields.
    const auto archiveOf = [](const std::vector<std::shared_ptr<QVFeedBlock>>& blocks) {
        std::string text;
        for (const auto& block : blocks) {
            std::string archive;
            block->writeArchivedText(archive);
            text += archive + "\n";
        }
        return text;
    };
    // Both pages go through the same reader in each round, so a difference between the archives
    // comes from the page's layout and not from a change of reader.
    for (const auto reader : qvtest::kJSONReaders) {
        qvtest::JSONTexts readJSON(reader);
        const auto expected = std::get<0>(QVFeedRequest::Answer::map(readJSON(plain), nullptr));
        const auto read = std::get<0>(QVFeedRequest::Answer::map(readJSON(outside), nullptr));
        ASSERT_EQ(read.size(), 2u) << reader;
        EXPECT_EQ(archiveOf(read), archiveOf(expected)) << reader;
        // Equal archives alone would also pass if both pages lost or garbled the text in the same
        // way, so the decoded title is looked for directly.
        EXPECT_NE(archiveOf(read).find("Zürich — 年金 📈"), std::string::npos) << reader;
    }
}

// Seventeen items go in: four feed-only words, four near misses, eight content words and an empty
// array. Just the eight content words give objects, in their input order.
TEST(QVBookmarksFactory, KnowsTheEightContentWordsOnly) {
    const std::vector<std::string> classes = {
        "QVFeedNewsSimple", "QVFeedRankings",      "QVFeedEvent",     "QVFeedPeople",
        "QVFeedJob",        "QVFeedSearchAndHire", "QVFeedSyndicate", "QVFeedFirm"};
    // The items to be refused come first, so one that slipped through would shift the results and
    // break the comparison by index.
    json items = json::array();
    for (const auto& word : kFeedOnlyWords)
        items.push_back(withType(word));
    for (const auto& word : kUnknownWords)
        items.push_back(withType(word));
    for (const auto& word : kContentWords)
        items.push_back({{"type", word}, {"unique_id", word + "_1"}, {"title", "T"}});
    // An element that is not an object must be skipped like an unknown word.
    items.push_back(json::array());
    auto objects = QVBookmarksFactory::feedObjectsForItems(items);
    ASSERT_EQ(objects.size(), classes.size());
    for (size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(objects[i]->className(), classes[i]);
        EXPECT_EQ(objects[i]->uniqueID, kContentWords[i] + "_1");
        EXPECT_EQ(objects[i]->title, "T");
    }
    EXPECT_TRUE(QVBookmarksFactory::feedObjectsForItems(json::object()).empty());
}

// A known type word decides the class; failing that, a "chatId" makes the object a chat; with
// neither there is no object.
TEST(QVContentObjectsFactory, MakesTheFullClassOfEachWordAndChatsOfTheRest) {
    const std::vector<std::string> classes = {"QVNews", "QVRanking",       "QVEvent",     "QVUser",
                                              "QVJob",  "QVSearchAndHire", "QVSyndicate", "QVFirm"};
    QVContentObjectsFactory factory;
    for (size_t i = 0; i < kContentWords.size(); ++i) {
        SCOPED_TRACE(kContentWords[i]);
        // Each dictionary also carries a "chatId", which shows that a known word takes precedence
        // over the chat fallback.
        auto object = factory.contentObjectWithDictionary(
            {{"type", kContentWords[i]}, {"unique_id", "u1"}, {"chatId", "c1"}});
        ASSERT_TRUE(object);
        EXPECT_EQ(object->className(), classes[i]);
        EXPECT_EQ(object->uniqueID, "u1");
        // The lookup by word must name the same class that the construction above used.
        EXPECT_EQ(factory.contentObjectClassWithType(kContentWords[i]), classes[i]);
    }
    auto firm = std::dynamic_pointer_cast<QVFirm>(
        factory.contentObjectWithDictionary(json::parse(R"({"type": "FIRM", "name": "Acme"})")));
    ASSERT_TRUE(firm);
    EXPECT_EQ(firm->name, "Acme");

    auto chat = factory.contentObjectWithDictionary(json::parse(R"({"chatId": "c1"})"));
    EXPECT_TRUE(std::dynamic_pointer_cast<QVChat>(chat));
    // PROMO is no content word, so the "chatId" decides and a chat comes out. The same word
    // without a "chatId" gives null below.
    EXPECT_TRUE(std::dynamic_pointer_cast<QVChat>(
        factory.contentObjectWithDictionary(json::parse(R"({"type": "PROMO", "chatId": "c1"})"))));
    for (const auto* text : {R"({"type": "PROMO"})", R"({"type": "news"})", "{}", "null", "[]"})
        EXPECT_FALSE(factory.contentObjectWithDictionary(json::parse(text))) << text;
    for (const auto& word : kFeedOnlyWords)
        EXPECT_EQ(factory.contentObjectClassWithType(word), std::nullopt) << word;
    // Chats are recognised by their "chatId", so the word CHAT has no class of its own in this
    // lookup.
    EXPECT_EQ(factory.contentObjectClassWithType("CHAT"), std::nullopt);
}

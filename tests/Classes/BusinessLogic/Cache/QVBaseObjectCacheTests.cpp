/*
 * Checks how single objects are keyed, stored, merged and removed in the shared cache, through the
 * synchronous calls and the ones that take a completion. Results are mostly compared by pointer,
 * because the cache hands back the live instance while someone still holds it. Where a test wants
 * the stored copy, it first drops its strong references or opens a second cache on the same file.
 * Tests of the completion forms run the main loop until the expected number of completions has
 * arrived, since these run on the main queue.
 */
#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Cache/QVObjectsList.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Storage/ObjectCache.h"
#include "tests/Classes/BusinessLogic/Cache/CacheTestFixture.h"
#include "tests/support/MainLoop.h"

#include <set>

using nlohmann::json;
namespace cache = QVBaseObjectCache;

// An object without an identifier is keyed by its class name alone, so two such objects of one
// class map to the same key.
TEST(CacheKeys, JoinClassAndIdentifierOrNameTheClassAlone) {
    struct Case {
        std::string className;
        std::optional<std::string> uniqueID;
        std::string key;
    };
    for (const auto& c : std::vector<Case>{{"QVObjectsList", "feed", "QVObjectsList_feed"},
                                           {"QVFeedObject", "news_1", "QVFeedObject_news_1"},
                                           {"QVFeedObject", std::nullopt, "QVFeedObject"},
                                           {"QVFeedObject", "", "QVFeedObject"},
                                           {"QVChatMessage", "input-c1", "QVChatMessage_input-c1"}})
        EXPECT_EQ(cache::cacheKeyWithClassUniqueID(c.className, c.uniqueID), c.key);

    EXPECT_EQ(cache::cacheKeyWithClassUniqueID<QVObjectsList>("feed"), "QVObjectsList_feed");
    QVBaseObject base;
    QVFeedObject reference;
    // Both objects carry the same identifier, so the keys below can differ only through the class
    // of the object passed in.
    base.uniqueID = reference.uniqueID = "x";
    EXPECT_EQ(cache::cacheKey(base), "QVBaseObject_x");
    EXPECT_EQ(cache::cacheKey(reference), "QVFeedObject_x");
}

TEST_F(CacheTest, StoresReadsAndRemovesSingleObjects) {
    auto object = reference("news_1", "first");
    cache::cacheObject(object);
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVFeedObject_news_1"), object);
    // The key is built from the object's own class, so asking under its base class finds nothing.
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVBaseObject_news_1"), nullptr);

    auto anonymous = reference(std::nullopt, "no id");
    cache::cacheObject(anonymous);
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVFeedObject"), anonymous);

    // The weak pointer shows that the cache keeps no strong reference: once object is reset the
    // instance is gone, and reread has to be a new one built from the stored archive.
    std::weak_ptr<QVFeedObject> weak = object;
    object.reset();
    auto reread = std::dynamic_pointer_cast<QVFeedObject>(
        cache::cachedObjectWithCacheKey("QVFeedObject_news_1"));
    ASSERT_TRUE(weak.expired());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->objectDescription, "first");

    // The object passed in only needs to yield the same key. reread stays alive across the call,
    // so the null below shows that removal forgets the live instance too.
    cache::removeFromCache(*reread);
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVFeedObject_news_1"), nullptr);
}

TEST_F(CacheTest, StoringFromJSONMergesIntoTheStoredObject) {
    auto first = cache::cacheObjectWithProperties<QVFeedObject>(
        json::parse(R"({"unique_id": "u", "slug": "s", "description": "d"})"));
    // This JSON has no slug, so the merge must leave "s" in place and overwrite only the
    // description.
    auto second = cache::cacheObjectWithProperties<QVFeedObject>(
        json::parse(R"({"unique_id": "u", "description": "new"})"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->slug, "s");
    EXPECT_EQ(second->objectDescription, "new");

    // Another class with the same identifier has a key of its own.
    auto other =
        cache::cacheObjectWithProperties<QVBaseObject>(json::parse(R"({"unique_id": "u"})"));
    EXPECT_NE(other, std::static_pointer_cast<QVBaseObject>(first));
    EXPECT_EQ(other->slug, std::nullopt);

    // Both pointers refer to one instance, so both have to go before the lookup can show that the
    // merged fields were stored and not just changed in memory.
    first.reset();
    second.reset();
    auto stored = cache::cachedObjectWithCacheKey("QVFeedObject_u");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->slug, "s");
}

TEST_F(CacheTest, AsynchronousFormsCompleteOnTheMainQueue) {
    auto object = reference("a", "title");
    std::vector<std::string> events;
    // A completion on the wrong thread changes the recorded text, so the comparison at the end
    // checks thread and order together.
    auto record = [&](std::string event) {
        events.push_back(platform::RunLoop::isMainThread() ? event : event + " off main");
    };
    cache::cacheObjectWithCompletionBlock(object, [&](std::shared_ptr<QVBaseObject> stored) {
        record(stored == object ? "stored" : "stored other");
    });
    cache::cachedObjectWithCacheKeyCompletionBlock(
        "QVFeedObject_a", [&](std::shared_ptr<QVBaseObject> found) {
            record(found == object ? "found" : "found other");
        });
    // Queued after the first lookup and before the second: the first must still find the object,
    // the second must get null.
    cache::removeFromCacheWithCompletionBlock(*object, [&] { record("removed"); });
    cache::cachedObjectWithCacheKeyCompletionBlock(
        "QVFeedObject_a",
        [&](std::shared_ptr<QVBaseObject> found) { record(found ? "still there" : "gone"); });
    cache::cacheObjectWithPropertiesCompletionBlock<QVFeedObject>(
        json::parse(R"({"unique_id": "b"})"),
        [&](std::shared_ptr<QVFeedObject> stored) { record(stored->uniqueID.value_or("?")); });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return events.size() == 5; }));
    EXPECT_EQ(events, (std::vector<std::string>{"stored", "found", "removed", "gone", "b"}));
    EXPECT_TRUE(cache::cachedObjectWithCacheKey("QVFeedObject_b"));
}

// Answers for one key stored at once from the network's queues end up in one instance.
TEST_F(CacheTest, AsynchronousStoresOfOneKeyMergeIntoOneInstance) {
    constexpr int kStores = 20;
    // Filled by the completions on the main queue, so it needs no lock although the stores start
    // on global queues.
    std::vector<std::shared_ptr<QVFeedObject>> stored;
    for (int i = 0; i < kStores; ++i) {
        platform::DispatchQueue::global()->async([&stored, i] {
            cache::cacheObjectWithPropertiesCompletionBlock<QVFeedObject>(
                json{{"unique_id", "same"}, {"slug", "s" + std::to_string(i)}},
                [&stored](std::shared_ptr<QVFeedObject> object) { stored.push_back(object); });
        });
    }
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return stored.size() == kStores; }));
    // Which slug wins depends on the order in which the global queues ran, so only the identity of
    // the instance is compared.
    for (const auto& object : stored)
        EXPECT_EQ(object, stored.front());
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVFeedObject_same"), stored.front());
}

// A screen holds a feed object while answers merge into it from the network's queues and list
// writes archive it, and changes its bookmark state meanwhile; under ThreadSanitizer nothing of it
// is touched off the main queue but copies and new objects.
TEST_F(CacheTest, AHeldObjectTakesEveryMergeWhileListsArchiveIt) {
    // This strong reference keeps one instance alive for the whole test, which is why later merges
    // have to land in it and not in a new object.
    auto held = cache::cacheObjectWithProperties<QVFeedNewsSimple>(
        json{{"unique_id", "probe"}, {"title", "first"}});
    constexpr int kStores = 200;
    int merges = 0, listWrites = 0;
    bool sameInstance = true;
    // Merges can arrive in any order, so the test collects the titles that were sent and later
    // accepts any one of them.
    std::set<std::string> titles;
    for (int i = 1; i <= kStores; ++i) {
        const json answer = {{"unique_id", "probe"},
                             {"title", "title " + std::to_string(i)},
                             {"additionalInfo", "source " + std::to_string(i)}};
        titles.insert(answer["title"]);
        // The task takes its own copy of answer, because the loop variable may be gone before the
        // task runs. The counters are captured by reference and touched by completions on the main
        // queue.
        platform::DispatchQueue::global()->async([&, answer] {
            cache::cacheObjectWithPropertiesCompletionBlock<QVFeedNewsSimple>(
                answer, [&](std::shared_ptr<QVFeedNewsSimple> object) {
                    sameInstance = sameInstance && object == held;
                    ++merges;
                });
        });
        // After the first round the list already holds the key of held, so later rounds append
        // just the new object while still passing held in to be archived.
        QVObjectsListCache::addObjectsToListWithIdentifierObjectsCompletionBlock(
            "feed", {held, reference("other " + std::to_string(i))},
            [&](QVObjectsListCache::Objects) { ++listWrites; });
        auto bookmark = std::make_shared<QVBookmarkInfo>();
        bookmark->isBookmarked = i % 2 == 0;
        held->bookmarkInfo = bookmark;
        // Let merges that have arrived run between the screen's changes.
        platform::RunLoop::main().runPending();
    }
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return merges == kStores && listWrites == kStores; }));
    EXPECT_TRUE(sameInstance);
    // "first" is not in the set, so this also shows that at least one merge reached the held
    // object.
    EXPECT_TRUE(titles.contains(held->title.value_or("none")));
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVFeedNewsSimple_probe"), held);
    EXPECT_EQ(QVObjectsListCache::cachedObjectsForObjectsListWithIdentifier("feed")->front(), held);

    // The bookmark was changed directly on the object, so it is stored once more before the file
    // is compared with its present state.
    bool stored = false;
    cache::cacheObjectWithCompletionBlock(held, [&](auto) { stored = true; });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return stored; }));
    // A second cache on the same file shares no live instances with the first, so what it returns
    // was decoded from disk.
    auto onDisk =
        platform::ObjectCache(platform::ApplicationFolders::caches() / "ObjectCache.sqlite")
            .objectForKey("QVFeedNewsSimple_probe", [](platform::JSONView archive) {
                return BaseObject::objectWithArchive(archive);
            });
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(std::dynamic_pointer_cast<QVBaseObject>(onDisk)->isEqual(*held));
}

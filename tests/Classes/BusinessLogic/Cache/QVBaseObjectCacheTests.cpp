#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Cache/QVObjectsList.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/Classes/BusinessLogic/Cache/CacheTestFixture.h"
#include "tests/support/MainLoop.h"

#include <nlohmann/json.hpp>

using nlohmann::json;
namespace cache = QVBaseObjectCache;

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
    base.uniqueID = reference.uniqueID = "x";
    EXPECT_EQ(cache::cacheKey(base), "QVBaseObject_x");
    EXPECT_EQ(cache::cacheKey(reference), "QVFeedObject_x");
}

TEST_F(CacheTest, StoresReadsAndRemovesSingleObjects) {
    auto object = reference("news_1", "first");
    cache::cacheObject(object);
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVFeedObject_news_1"), object);
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVBaseObject_news_1"), nullptr);

    auto anonymous = reference(std::nullopt, "no id");
    cache::cacheObject(anonymous);
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVFeedObject"), anonymous);

    std::weak_ptr<QVFeedObject> weak = object;
    object.reset();
    auto reread = std::dynamic_pointer_cast<QVFeedObject>(
        cache::cachedObjectWithCacheKey("QVFeedObject_news_1"));
    ASSERT_TRUE(weak.expired());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->objectDescription, "first");

    cache::removeFromCache(*reread);
    EXPECT_EQ(cache::cachedObjectWithCacheKey("QVFeedObject_news_1"), nullptr);
}

TEST_F(CacheTest, StoringFromJSONMergesIntoTheStoredObject) {
    auto first = cache::cacheObjectWithProperties<QVFeedObject>(
        json::parse(R"({"unique_id": "u", "slug": "s", "description": "d"})"));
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

    first.reset();
    second.reset();
    auto stored = cache::cachedObjectWithCacheKey("QVFeedObject_u");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->slug, "s");
}

TEST_F(CacheTest, AsynchronousFormsCompleteOnTheMainQueue) {
    auto object = reference("a", "title");
    std::vector<std::string> events;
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

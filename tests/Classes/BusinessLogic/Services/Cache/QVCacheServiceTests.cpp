/*
 * Exercises the cache service on top of the process-wide object cache, with lists of objects kept
 * under an identifier and single objects kept under their class and id. Changes go out with a
 * completion block, and the main loop runs until that completion arrives, so the next step can
 * rely on the change. Lists are compared by their members' ids, which shows order, duplicates and
 * gaps alike. One test issues its changes without waiting in between, to see that they still add
 * up.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheServiceImplementation.h"
#include "Platform/Storage/ObjectCache.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {
namespace {

class QVCacheServiceTest : public testing::Test {
protected:
    // The store is one shared instance that outlives each fixture, so objects left by one test
    // would otherwise be found by the next.
    void SetUp() override { platform::ObjectCache::shared()->removeAllObjects(); }

    static std::shared_ptr<QVFeedObject> reference(std::optional<std::string> uniqueID,
                                                   std::string title = "") {
        auto object = std::make_shared<QVFeedObject>();
        object->uniqueID = std::move(uniqueID);
        object->title = std::move(title);
        return object;
    }

    // The list as read back, by unique id; none when no list is stored.
    std::optional<std::vector<std::string>> list(const std::string& identifier) {
        // Two layers keep two questions apart: the outer optional says whether the completion has
        // run, the inner one whether a list is stored. With a single layer, the wait could not end
        // for an identifier without a list.
        std::optional<std::optional<QVCacheService::Objects>> read;
        cache.fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
            identifier, [&](auto objects) { read = std::move(objects); });
        EXPECT_TRUE(runMainLoopUntil([&] { return read.has_value(); }));
        if (!read || !*read) return std::nullopt;
        std::vector<std::string> ids;
        for (const auto& object : **read)
            ids.push_back(object->uniqueID.value_or(""));
        return ids;
    }

    // Runs the main queue until an asynchronous call's completion has run.
    template <class Call> void await(Call call) {
        bool done = false;
        call([&done](auto) { done = true; });
        EXPECT_TRUE(runMainLoopUntil([&] { return done; }));
    }

    QVCacheServiceImplementation cache;
};

using Strings = std::vector<std::string>;

TEST_F(QVCacheServiceTest, AListNeverStoredReadsAsNoneAndAnEmptiedOneAsEmpty) {
    EXPECT_FALSE(list("feed"));
    // Removing from a list that does not exist stores an empty list, so the second read gives an
    // engaged optional holding no ids.
    await([&](auto done) {
        cache.removeObjectFromListWithIdentifierObjectCompletionBlock("feed", reference("a"), done);
    });
    EXPECT_EQ(list("feed"), Strings());
}

TEST_F(QVCacheServiceTest, ListsKeepTheirOrderAndSkipMembersNoLongerStored) {
    auto a = reference("a"), b = reference("b"), c = reference("c");
    await([&](auto done) {
        cache.cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock("l", {a, b, c}, done);
    });
    // Only the object is removed here, not its place in the list; reading the list has to step
    // over it.
    await([&](auto done) { cache.removeObjectFromCacheWithCompletionBlock(b, done); });
    EXPECT_EQ(list("l"), (Strings{"a", "c"}));
    EXPECT_FALSE(cache.cachedObjectWithClassUniqueID("QVFeedObject", "b"));
    EXPECT_EQ(cache.cachedObjectWithClassUniqueID("QVFeedObject", "a"), a);

    // Added objects whose keys the list holds are stored again but not listed twice.
    await([&](auto done) {
        cache.addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(
            "l", {reference("a", "newer"), reference("d")}, done);
    });
    EXPECT_EQ(list("l"), (Strings{"a", "c", "d"}));
    std::shared_ptr<QVBaseObject> stored;
    // A separate flag ends the wait, because a null object is also a possible answer.
    bool read = false;
    cache.fetchCachedObjectWithClassUniqueIDCompletionBlock("QVFeedObject", "a", [&](auto object) {
        stored = object;
        read = true;
    });
    ASSERT_TRUE(runMainLoopUntil([&] { return read; }));
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::dynamic_pointer_cast<QVFeedObject>(stored)->title, "newer");

    // The indexes are positions in the finished list: a, c, d becomes x, a, c, d and then x, a, y,
    // c, d. Counted in the old list, y would land between c and d.
    await([&](auto done) {
        cache.insertObjectsToObjectsListWithIdentifierObjectsAtIndexesCompletionBlock(
            "l", {reference("x"), reference("y")}, {0, 2}, done);
    });
    EXPECT_EQ(list("l"), (Strings{"x", "a", "y", "c", "d"}));
}

TEST_F(QVCacheServiceTest, ObjectsWithoutIdentifierShareTheirClassKey) {
    await([&](auto done) {
        cache.cacheObjectWithCompletionBlock(reference(std::nullopt, "1"), done);
    });
    await([&](auto done) {
        cache.cacheObjectWithCompletionBlock(reference(std::nullopt, "2"), done);
    });
    auto stored = std::dynamic_pointer_cast<QVFeedObject>(
        cache.cachedObjectWithClassUniqueID("QVFeedObject", std::nullopt));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->title, "2");
}

// Each change reads the list, changes it and writes it whole: changes issued one after another
// without waiting must not lose one another.
TEST_F(QVCacheServiceTest, ChangesOfOneListNeverLoseOneAnother) {
    constexpr int kChanges = 200;
    int done = 0;
    for (int i = 0; i < kChanges; ++i) {
        cache.addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(
            "many", {reference(std::to_string(i))}, [&done](auto) { ++done; });
        if (i % 3 == 0) {
            cache.removeObjectFromListWithIdentifierObjectCompletionBlock(
                "many", reference(std::to_string(i)), [&done](auto) { ++done; });
        }
    }
    // One completion per add and one per removal: i = 0, 3, ..., 198 gives (200 + 2) / 3 = 67
    // removals, so 267 in total.
    ASSERT_TRUE(runMainLoopUntil([&] { return done == kChanges + (kChanges + 2) / 3; }));
    Strings expected;
    for (int i = 0; i < kChanges; ++i)
        if (i % 3 != 0) expected.push_back(std::to_string(i));
    EXPECT_EQ(list("many"), expected);
}

TEST_F(QVCacheServiceTest, RemovingEverythingLeavesNothingToRead) {
    await([&](auto done) {
        cache.cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock("l", {reference("a")},
                                                                             done);
    });
    // This call has no completion to wait for, so the reads right after it must already find
    // nothing, and the list must read as none, not as empty.
    cache.removeAllCachedObjects();
    EXPECT_FALSE(list("l"));
    EXPECT_FALSE(cache.cachedObjectWithClassUniqueID("QVFeedObject", "a"));
}

} // namespace
} // namespace qvtest

/*
 * Checks what a dislike or a report does to a feed item, both in the feed and in the object cache.
 * The fixture loads a feed of two items, n1 and n2, and a table lets the same test body run for
 * both kinds of opinion. A refused opinion must change nothing. An accepted one works in a fixed
 * order: the cached copy goes, the caller's completion runs, and then the feed drops the item.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageService.h"
#include "Classes/BusinessLogic/Services/Opinion/QVOpinionService.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qvtest {
namespace {

class QVOpinionServiceTest : public ContentServicesTest {
protected:
    QVOpinionServiceTest() {
        // The route stays in place after the constructor, so a later initial fetch brings back
        // both items.
        server.route("GET", "/api/v1/stream/summary/", 200,
                     feedPage({block("NEWS", {"n1", "n2"})}, 10));
        auto loaded = delivery<std::optional<QVFeedStorageService::Blocks>>();
        feed->fetchInitialFeedBlocksWithCompletion(record(loaded));
        // ASSERT macros can't be used in a constructor, so a failed load is recorded and the test
        // body still runs.
        EXPECT_TRUE(waitFor(loaded));
    }

    // The feed's own copy of the item, written to the object cache.
    std::shared_ptr<QVFeedObject> cachedItem(const std::string& uniqueID) {
        // A feed that has not loaded counts as empty and ends in the failure below.
        for (const auto& object :
             feed->currentContentChunk().value_or(QVContentStorage::ContentObjects())) {
            // The feed lists general content objects; one of another type casts to null and is
            // passed over.
            auto item = std::dynamic_pointer_cast<QVFeedObject>(object);
            if (!item || item->uniqueID != uniqueID) continue;
            bool cached = false;
            cache->cacheObjectWithCompletionBlock(item, [&](auto) { cached = true; });
            // Waits for the write, both so that isCached can find the item and because the
            // callback writes to a local by reference.
            EXPECT_TRUE(runMainLoopUntil([&] { return cached; }));
            return item;
        }
        ADD_FAILURE() << "no item " << uniqueID;
        return nullptr;
    }
    bool isCached(const QVFeedObject& item) {
        // The lookup goes by class name and ID, so the answer doesn't depend on which object was
        // passed in.
        return cache->cachedObjectWithClassUniqueID(item.className(), item.uniqueID) != nullptr;
    }
    std::vector<std::string> feedIDs() {
        std::vector<std::string> ids;
        for (const auto& object :
             feed->currentContentChunk().value_or(QVContentStorage::ContentObjects()))
            ids.push_back(object->uniqueID.value_or("?"));
        return ids;
    }

    using Opinion = std::function<void(const std::shared_ptr<QVFeedObject>&, QVCompletion<>)>;
    // The path is what the test scripts on the server, and give sends the opinion that should
    // reach it.
    struct OpinionCase {
        const char* name;
        const char* path;
        Opinion give;
    };
    // The callables capture this, so the table must not outlive the fixture. Both are bound to the
    // paths of n1, so a test has to pass that item.
    std::vector<OpinionCase> opinions() {
        return {{"dislike", "/api/v1/data/n1/dislike/",
                 [this](const auto& item, QVCompletion<> done) {
                     services->opinionService()->dislikeObjectCompletion(item, std::move(done));
                 }},
                {"report", "/api/v1/data/n1/flag/", [this](const auto& item, QVCompletion<> done) {
                     services->opinionService()->reportObjectWithReasonCompletion(
                         item, "Misleading", std::move(done));
                 }}};
    }

    // Taken from the same assembly as the opinion service, so the tests look at the very feed and
    // cache it changes.
    std::shared_ptr<QVFeedStorageService> feed = services->feedStorageService();
    std::shared_ptr<QVCacheService> cache = services->cacheService();
};

TEST_F(QVOpinionServiceTest, ARefusedOpinionLeavesTheItemInTheFeedAndTheCache) {
    for (const auto& opinion : opinions()) {
        SCOPED_TRACE(opinion.name);
        auto item = cachedItem("n1");
        server.route("POST", opinion.path, 500, envelope(false));
        auto done = delivery<>();
        opinion.give(item, record(done));
        ASSERT_TRUE(waitFor(done));
        EXPECT_TRUE(done->error);
        // An accepted opinion drops the feed item only after the completion, so checking at once
        // could miss a wrongful late removal.
        settle();
        EXPECT_TRUE(isCached(*item));
        EXPECT_EQ(feedIDs(), (std::vector<std::string>{"n1", "n2"}));
    }
}

// The caller hears before the feed drops the item, and the item leaves the cache.
TEST_F(QVOpinionServiceTest, AnAcceptedOpinionRemovesTheCachedCopyThenTheFeedItem) {
    for (const auto& opinion : opinions()) {
        SCOPED_TRACE(opinion.name);
        auto item = cachedItem("n1");
        server.route("POST", opinion.path, 200, envelope(true));
        std::vector<std::string> feedWhenDone;
        // Starts as true, so only the look taken inside the completion can turn it false.
        bool cachedWhenDone = true;
        auto done = delivery<>();
        // Wraps the recording callback to note the feed and cache at the moment the caller hears.
        // The recording comes last because it is what ends the wait below.
        opinion.give(item, [&, recorded = record(done).block()](std::optional<QVError> error) {
            feedWhenDone = feedIDs();
            cachedWhenDone = isCached(*item);
            recorded(std::move(error));
        });
        ASSERT_TRUE(waitFor(done));
        EXPECT_FALSE(done->error);
        EXPECT_FALSE(cachedWhenDone);
        // Inside the completion the feed still shows both items, although the cached copy is
        // already gone.
        EXPECT_EQ(feedWhenDone, (std::vector<std::string>{"n1", "n2"}));
        // The feed drops the item in a later step, so this needs a wait of its own.
        ASSERT_TRUE(runMainLoopUntil([&] { return feedIDs().size() == 1; }));
        EXPECT_EQ(feedIDs(), std::vector<std::string>{"n2"});
        // The std::string makes this compare the text; two const char pointers would compare
        // addresses.
        if (opinion.path == std::string("/api/v1/data/n1/flag/")) {
            EXPECT_EQ(server.lastRequest()->param("comment"), "Misleading");
        }

        // Back to the full feed for the next opinion.
        auto reloaded = delivery<std::optional<QVFeedStorageService::Blocks>>();
        feed->fetchInitialFeedBlocksWithCompletion(record(reloaded));
        ASSERT_TRUE(waitFor(reloaded));
    }
}

TEST_F(QVOpinionServiceTest, AnItemWithoutACachedCopyIsStillDroppedFromTheFeed) {
    // Built by hand with nothing but an ID, so the feed has to find its own n2 by that ID rather
    // than by pointer or through the cache.
    auto item = std::make_shared<QVFeedObject>();
    item->uniqueID = "n2";
    server.route("POST", "/api/v1/data/n2/dislike/", 200, envelope(true));
    auto done = delivery<>();
    services->opinionService()->dislikeObjectCompletion(item, record(done));
    ASSERT_TRUE(waitFor(done));
    EXPECT_FALSE(done->error);
    ASSERT_TRUE(runMainLoopUntil([&] { return feedIDs().size() == 1; }));
    EXPECT_EQ(feedIDs(), std::vector<std::string>{"n1"});
}

} // namespace
} // namespace qvtest

/*
 * Tests how the feed storage pages, shares running requests, caches its blocks and removes
 * objects. Pages are served by sequence number: the number in one answer is the cursor of the next
 * request. The helpers initial and next start a fetch and return a delivery, which a test waits
 * for before it reads the list the storage keeps. That list can be read as blocks or as one flat
 * run of objects. Cache checks call settle first, and two tests then read the blocks back through
 * a second storage.
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/Feed/QVFeedServiceImplementation.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageServiceImplementation.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

using Blocks = QVFeedStorageService::Blocks;
using BlocksDelivery = Delivery<std::optional<Blocks>>;
using ContentDelivery = Delivery<std::optional<QVContentStorage::ContentObjects>>;

constexpr const char* kFeedPath = "/api/v1/stream/summary/";

// An absent list and an empty one both give no IDs, so tests that must tell them apart look at the
// optional itself. A null object shows as "null" and one without an ID as "?".
std::vector<std::string> idsOf(const std::optional<QVContentStorage::ContentObjects>& objects) {
    std::vector<std::string> ids;
    for (const auto& object : objects.value_or(QVContentStorage::ContentObjects()))
        ids.push_back(object ? object->uniqueID.value_or("?") : "null");
    return ids;
}

class QVFeedStorageServiceTest : public ContentServicesTest {
protected:
    QVFeedStorageServiceTest() {
        // The cast reaches the member of the implementation, as the registry hands out the
        // interface. The storage sends its requests through this same service, so their durations
        // arrive in the recorder.
        std::dynamic_pointer_cast<QVFeedServiceImplementation>(services->feedService())
            ->analyticsService = analytics;
    }

    // Pages by the "seq_num" asked: the first page without one.
    void servePages(std::map<std::string, std::string> pages,
                    std::shared_ptr<LoopbackServer::Gate> gate = nullptr) {
        servePagesAt(kFeedPath, "seq_num", std::move(pages), std::move(gate));
    }

    // Returns before the answer has come. The completion shares ownership of the delivery, so a
    // caller may pass it straight to waitFor without keeping it.
    std::shared_ptr<BlocksDelivery> initial() {
        auto blocks = delivery<std::optional<Blocks>>();
        storage->fetchInitialFeedBlocksWithCompletion(record(blocks));
        return blocks;
    }
    std::shared_ptr<BlocksDelivery> next() {
        auto blocks = delivery<std::optional<Blocks>>();
        storage->fetchNextFeedBlocksWithCompletion(record(blocks));
        return blocks;
    }

    std::shared_ptr<QVFeedStorageService> storage = services->feedStorageService();
};

TEST_F(QVFeedStorageServiceTest, PagesBySequenceNumberUntilAPageWithoutBlocks) {
    // The first page carries 10, which asks for the second; that one carries 20, which asks for
    // the third. The third has no blocks and ends the paging although it carries 30.
    servePages({{"", feedPage({block("NEWS", {"n1", "n2"}), block("EVENT", {"e1"})}, 10, true)},
                {"10", feedPage({block("JOB", {"j1"})}, 20)},
                {"20", feedPage({}, 30)}});
    auto first = initial();
    ASSERT_TRUE(waitFor(first));
    EXPECT_FALSE(first->error);
    ASSERT_TRUE(first->result());
    EXPECT_EQ(first->result()->size(), 2u);
    EXPECT_TRUE(storage->canFetchNextContentChunk());

    auto second = next();
    ASSERT_TRUE(waitFor(second));
    ASSERT_TRUE(second->result());
    ASSERT_EQ(second->result()->size(), 1u);
    // The flat list joins the items block by block and page by page: n1 and n2, then e1 from the
    // second block, then j1 from the second page.
    EXPECT_EQ(idsOf(storage->currentContentChunk()),
              (std::vector<std::string>{"n1", "n2", "e1", "j1"}));

    auto last = next();
    ASSERT_TRUE(waitFor(last));
    EXPECT_FALSE(last->error);
    // The end of the feed is a present but empty list without an error, which sets it apart from a
    // failure, where the list is absent.
    EXPECT_TRUE(last->result() && last->result()->empty());
    EXPECT_FALSE(storage->canFetchNextContentChunk());
    // The empty page adds nothing and takes nothing away, so the four objects stay.
    EXPECT_EQ(idsOf(storage->currentContentChunk()).size(), 4u);

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].param("seq_num"), "");
    EXPECT_EQ(requests[0].param("limit"), "50");
    EXPECT_EQ(requests[0].param("default"), "0");
    EXPECT_EQ(requests[0].param("testData"), "false");
    EXPECT_EQ(requests[1].param("seq_num"), "10");
    // The flag follows the previous answer: the first page was marked as default, so this request
    // sends 1 where the first sent 0.
    EXPECT_EQ(requests[1].param("default"), "1");
    EXPECT_EQ(requests[2].param("seq_num"), "20");
    // One duration for each request, the one for the empty page included.
    ASSERT_EQ(analytics->actions.size(), 3u);
    EXPECT_EQ(analytics->actions[0].first, QVNetworkRequestActionTypeFeed);
}

// Without a sequence number there is nothing to go on from: asking for more would fetch the
// first page again and show it twice.
TEST_F(QVFeedStorageServiceTest, AnAnswerWithoutSequenceNumberIsTheLastPage) {
    for (auto sequenceNumber : {std::optional<uint64_t>(), std::optional<uint64_t>(0)}) {
        SCOPED_TRACE(sequenceNumber ? "0" : "null");
        servePages({{"", feedPage({block("NEWS", {"n1"})}, sequenceNumber)}});
        // The server counts across both rounds, so the check below is relative to this number.
        const size_t sent = server.requestCount();
        ASSERT_TRUE(waitFor(initial()));
        EXPECT_FALSE(storage->canFetchNextContentChunk());
        auto more = next();
        ASSERT_TRUE(waitFor(more));
        EXPECT_FALSE(more->error);
        EXPECT_TRUE(more->result() && more->result()->empty());
        // The one request is the first page; next was answered without asking the server.
        EXPECT_EQ(server.requestCount(), sent + 1);
        // Holds in the second round too, where n1 arrives again: a first page replaces the list
        // and is not added to it.
        EXPECT_EQ(idsOf(storage->currentContentChunk()), std::vector<std::string>{"n1"});
    }
}

TEST_F(QVFeedStorageServiceTest, ANextChunkBeforeAnyFirstPageFetchesTheFirstPage) {
    servePages({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    auto objects = delivery<std::optional<QVContentStorage::ContentObjects>>();
    // No first fetch comes before this call, so there is no cursor to send, and the server sees
    // the parameter as empty.
    storage->fetchNextContentChunkWithCompletion(record(objects));
    ASSERT_TRUE(waitFor(objects));
    EXPECT_EQ(idsOf(objects->result()), std::vector<std::string>{"n1"});
    EXPECT_EQ(server.requests().at(0).param("seq_num"), "");
}

// Callers who arrive while a request runs share it, and hear in the order they came.
TEST_F(QVFeedStorageServiceTest, CallersWhoArriveDuringARequestShareIt) {
    // The gate holds the answer back, so all four calls below are made while the first request is
    // still running.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    servePages({{"", feedPage({block("NEWS", {"n1"})}, 10)},
                {"10", feedPage({block("EVENT", {"e1"})}, 20)}},
               gate);
    auto order = std::make_shared<std::vector<int>>();
    auto first = delivery<std::optional<Blocks>>();
    auto second = delivery<std::optional<Blocks>>();
    auto content = delivery<std::optional<QVContentStorage::ContentObjects>>();
    auto following = delivery<std::optional<Blocks>>();
    storage->fetchInitialFeedBlocksWithCompletion(record(first, order, 1));
    storage->fetchInitialFeedBlocksWithCompletion(record(second, order, 2));
    storage->fetchInitialContentChunkWithCompletion(record(content, order, 3));
    // Joins the first page and then asks for the page after it.
    storage->fetchNextFeedBlocksWithCompletion(record(following, order, 4));
    ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == 1; }));
    gate->open();
    // Waiting for the last caller is enough, because its own page is asked for only after the
    // first page has arrived.
    ASSERT_TRUE(waitFor(following));
    EXPECT_EQ(*order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(first->result()->size(), 1u);
    EXPECT_EQ(second->result()->size(), 1u);
    EXPECT_EQ(idsOf(content->result()), std::vector<std::string>{"n1"});
    ASSERT_TRUE(following->result());
    // It gets the one block of its own page, not the two blocks the storage now holds.
    EXPECT_EQ(following->result()->size(), 1u);
    // One request for the first page, which the callers shared, and one for the page after it.
    EXPECT_EQ(server.requestCount(), 2u);

    // Next-page callers during a next page get that page; a first-page caller gets the list.
    auto gated = std::make_shared<LoopbackServer::Gate>();
    // Takes the place of the earlier route on this path. Only cursor 20 is served, which is where
    // the feed now stands.
    servePages({{"20", feedPage({block("JOB", {"j1"})}, 30)}}, gated);
    auto nextA = next();
    auto nextB = next();
    auto whole = initial();
    // Two requests came before, so the third is the one the two next-page callers share.
    ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == 3; }));
    gated->open();
    ASSERT_TRUE(waitFor(whole));
    // The first-page caller sent no request either: it waited for the running page. It then got
    // all three blocks, NEWS and EVENT from before and the JOB just added.
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(nextA->result()->front()->uniqueID, nextB->result()->front()->uniqueID);
    EXPECT_EQ(whole->result()->size(), 3u);
}

// A page that failed is asked for again by the next call instead of ending the feed.
TEST_F(QVFeedStorageServiceTest, AFailedNextPageDoesNotEndPaging) {
    // Only the first page is served, so the request with cursor 10 gets the 500 of an unknown
    // page.
    servePages({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    ASSERT_TRUE(waitFor(initial()));
    auto failed = next();
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->failedWith(platform::kHTTPStatusErrorDomain, 500));
    EXPECT_FALSE(failed->result());
    // The failure leaves the cursor at 10, so there is still more to fetch, and the retry below
    // sends 10 again.
    EXPECT_TRUE(storage->canFetchNextContentChunk());

    servePages({{"10", feedPage({block("EVENT", {"e1"})}, 20)}});
    auto retried = next();
    ASSERT_TRUE(waitFor(retried));
    EXPECT_FALSE(retried->error);
    EXPECT_EQ(server.requests().back().param("seq_num"), "10");
    EXPECT_EQ(idsOf(storage->currentContentChunk()), (std::vector<std::string>{"n1", "e1"}));
}

// The blocks' form of the first fetch passes the error on; the flat list answers the list it keeps
// without one, so the screen showing it keeps what it shows.
TEST_F(QVFeedStorageServiceTest, AFailedFirstPageKeepsTheListAndOnlyTheBlocksHearItsError) {
    servePages({{"", feedPage({block("NEWS", {"n1"})}, 10)}});
    ASSERT_TRUE(waitFor(initial()));
    // Replaces the paged route, so that the next first-page request fails while the storage
    // already holds n1.
    server.route("GET", kFeedPath, 503, envelope(false));
    auto failed = initial();
    auto content = delivery<std::optional<QVContentStorage::ContentObjects>>();
    storage->fetchInitialContentChunkWithCompletion(record(content));
    // The flat call came second and waiters hear in the order they came, so the blocks' delivery
    // is filled by then as well.
    ASSERT_TRUE(waitFor(content));
    EXPECT_TRUE(failed->failedWith(platform::kHTTPStatusErrorDomain, 503));
    EXPECT_FALSE(failed->result());
    EXPECT_FALSE(content->error);
    EXPECT_EQ(idsOf(content->result()), std::vector<std::string>{"n1"});
    EXPECT_EQ(idsOf(storage->currentContentChunk()), std::vector<std::string>{"n1"});
}

// A 401 the errors handler takes over still ends the request: every waiting caller hears.
TEST_F(QVFeedStorageServiceTest, AHandledUnauthorizedAnswerReleasesEveryWaiter) {
    int signedOut = 0;
    // Counts how often the app is told to sign out.
    deAuthorizationService->observeDeAuthorizationWithBlock([&] { ++signedOut; });
    auto gate = std::make_shared<LoopbackServer::Gate>();
    LoopbackServer::Answer refused;
    refused.status = 401;
    refused.body = envelope(false);
    refused.gate = gate;
    server.route("GET", kFeedPath, refused);
    auto first = initial();
    auto second = initial();
    // With no first page yet, this call joins the running request and would ask for a page of its
    // own only afterwards.
    auto following = next();
    ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == 1; }));
    gate->open();
    ASSERT_TRUE(waitFor(following));
    for (const auto& waiter : {first, second, following}) {
        EXPECT_EQ(waiter->calls, 1);
        // The waiters hear a cancelled request and not the status 401, because the errors handler
        // has taken that answer over.
        EXPECT_TRUE(waiter->failedWith(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    }
    // The next-page caller is released with the others and does not send a request after the
    // failure.
    EXPECT_EQ(server.requestCount(), 1u);
    // Three callers waited but there was one answer, so the sign-out is announced once.
    EXPECT_EQ(signedOut, 1);
}

// The registry's storage lives as long as the process; a new one stands for the next launch.
TEST_F(QVFeedStorageServiceTest, TheBlocksAreCachedUnderFeedAndReadBackByANewStorage) {
    servePages({{"", feedPage({block("NEWS", {"n1", "n2"}), block("FIRM", {"f1"})}, 10)}});
    ASSERT_TRUE(waitFor(initial()));
    // The blocks are written on other queues; without this wait the new storage could read the
    // cache before they are there.
    settle();

    // It shares the feed and cache services with the first storage but has its own list in memory,
    // so the blocks it shows can come only from the cache.
    auto restarted = std::make_shared<QVFeedStorageServiceImplementation>();
    restarted->feedService = services->feedService();
    restarted->cacheService = services->cacheService();
    // Creating a storage loads nothing: the list is absent until the cached blocks are fetched.
    EXPECT_FALSE(restarted->currentContentChunk());
    auto cached = delivery<std::optional<Blocks>>();
    restarted->fetchCurrentFeedBlocksWithCompletion(record(cached));
    ASSERT_TRUE(waitFor(cached));
    ASSERT_TRUE(cached->result());
    EXPECT_EQ(cached->result()->size(), 2u);
    EXPECT_EQ(idsOf(restarted->currentContentChunk()),
              (std::vector<std::string>{"n1", "n2", "f1"}));
    // Nothing was asked of the server, and with no cursor the next chunk is the first page.
    EXPECT_EQ(server.requestCount(), 1u);
    auto more = delivery<std::optional<Blocks>>();
    restarted->fetchNextFeedBlocksWithCompletion(record(more));
    ASSERT_TRUE(waitFor(more));
    EXPECT_EQ(server.requests().back().param("seq_num"), "");
}

TEST_F(QVFeedStorageServiceTest, ItemsNotBookmarkedShareOneStateAsAnsweredAndAsReadBack) {
    struct Case {
        const char* id;
        nlohmann::json bookmarkInfo;
        bool shared;
        std::optional<std::string> bookmarkID;
    };
    // An item uses the one common object only when it has no bookmark ID and its flag is false or
    // absent. "with-id" keeps an object of its own, since b2 would otherwise be lost. "odd-flag"
    // has text where a boolean belongs: it keeps its own object too, yet reads as not bookmarked.
    const Case cases[] = {
        {"plain", {{"is_bookmarked", false}}, true, std::nullopt},
        {"empty", nlohmann::json::object(), true, std::nullopt},
        {"bookmarked", {{"bookmark_id", "b1"}, {"is_bookmarked", true}}, false, "b1"},
        {"with-id", {{"bookmark_id", "b2"}, {"is_bookmarked", false}}, false, "b2"},
        {"odd-flag", {{"is_bookmarked", "no"}}, false, std::nullopt},
    };
    nlohmann::json items = nlohmann::json::array();
    for (const auto& test : cases) {
        auto entry = item(test.id);
        entry["bookmarkInfo"] = test.bookmarkInfo;
        items.push_back(entry);
    }
    servePages({{"", feedPage({{{"type", "NEWS"}, {"items", items}}}, 10)}});
    ASSERT_TRUE(waitFor(initial()));
    settle();
    auto restarted = std::make_shared<QVFeedStorageServiceImplementation>();
    // The feed service is left unset, as this storage reads the cache and asks for no page.
    restarted->cacheService = services->cacheService();
    auto cached = delivery<std::optional<Blocks>>();
    restarted->fetchCurrentFeedBlocksWithCompletion(record(cached));
    ASSERT_TRUE(waitFor(cached));

    const QVFeedStorageService* sources[] = {storage.get(), restarted.get()};
    for (const auto* source : sources) {
        SCOPED_TRACE(source == storage.get() ? "answered" : "read back");
        const auto objects = source->currentContentChunk();
        // The size is checked first because the loop below indexes the objects by the position of
        // their case.
        ASSERT_TRUE(objects && objects->size() == std::size(cases));
        for (size_t index = 0; index < std::size(cases); ++index) {
            SCOPED_TRACE(cases[index].id);
            const auto& info = (*objects)[index]->bookmarkInfo;
            ASSERT_TRUE(info);
            // Compares pointers, so an equal but separate object does not count as shared.
            EXPECT_EQ(info == QVBookmarkInfo::notBookmarked(), cases[index].shared);
            // Only the row with b1 is bookmarked; b2 has an ID but its flag is false, and an
            // absent ID is unequal to "b1".
            EXPECT_EQ(info->isBookmarked, cases[index].bookmarkID == "b1");
            EXPECT_EQ(info->bookmarkID, cases[index].bookmarkID);
        }
    }
    // A change made to the common object would show on all items that use it, so it must still
    // read as not bookmarked after both ways of loading.
    EXPECT_FALSE(QVBookmarkInfo::notBookmarked()->isBookmarked);
}

TEST_F(QVFeedStorageServiceTest, NothingCachedGivesNoBlocks) {
    auto cached = delivery<std::optional<Blocks>>();
    storage->fetchCurrentFeedBlocksWithCompletion(record(cached));
    ASSERT_TRUE(waitFor(cached));
    // An empty cache is no failure: the completion runs with neither blocks nor an error, and the
    // flat list stays absent instead of becoming empty.
    EXPECT_FALSE(cached->result());
    EXPECT_FALSE(cached->error);
    EXPECT_FALSE(storage->currentContentChunk());
}

TEST_F(QVFeedStorageServiceTest, RemovingAnObjectDropsItEverywhereAndEmptyBlocksWithIt) {
    // The ID x is in two blocks. Removing it leaves n2 in NEWS and nothing in PROFILE, while EVENT
    // had no items from the start, so of four blocks NEWS and JOB remain.
    servePages({{"", feedPage({block("NEWS", {"x", "n2"}), block("PROFILE", {"x"}),
                               block("EVENT", {}), block("JOB", {"j1"})},
                              10)}});
    ASSERT_TRUE(waitFor(initial()));
    storage->removeObjectWithUniqueID("x");
    EXPECT_EQ(idsOf(storage->currentContentChunk()), (std::vector<std::string>{"n2", "j1"}));
    auto blocks = delivery<std::optional<Blocks>>();
    storage->fetchCurrentFeedBlocksWithCompletion(record(blocks));
    ASSERT_TRUE(waitFor(blocks));
    EXPECT_EQ(blocks->result()->size(), 2u);

    // The removal has to reach the cache as well, and that write is not finished when the call
    // returns.
    settle();
    auto cached = delivery<std::optional<QVCacheService::Objects>>();
    services->cacheService()->fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        "feed", [cached](auto objects) {
            // This completion passes objects but no error, so record does not fit and the delivery
            // is filled by hand.
            cached->results = std::make_tuple(std::move(objects));
            ++cached->calls;
        });
    ASSERT_TRUE(waitFor(cached));
    ASSERT_TRUE(cached->result());
    // Two blocks, as in memory: the emptied ones are gone from the cache too.
    EXPECT_EQ(cached->result()->size(), 2u);

    // An ID that is in no block changes nothing.
    storage->removeObjectWithUniqueID("nowhere");
    EXPECT_EQ(idsOf(storage->currentContentChunk()), (std::vector<std::string>{"n2", "j1"}));
}

} // namespace
} // namespace qvtest

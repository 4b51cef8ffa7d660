/*
 * Drives the main and the details search storage against a loopback server that answers by query
 * text and cursor. A test installs its answers with serveSearches, puts a term on a storage,
 * starts a fetch and waits for the shared delivery before it reads results, held content or the
 * request sent. Gates hold an answer back, so the order of arrival is fixed rather than left to
 * timing.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Search/QVSearchService.h"
#include "Classes/BusinessLogic/Services/SearchDetailsStorage/QVSearchDetailsStorageService.h"
#include "Classes/BusinessLogic/Services/SearchMainStorage/QVSearchMainStorageService.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

using Blocks = QVSearchService::Blocks;
using BlocksDelivery = Delivery<std::optional<Blocks>>;

constexpr const char* kSearchPath = "/api/v1/search/";

// The block type words of the blocks, in order.
std::vector<std::string> blockTypes(const std::optional<Blocks>& blocks) {
    std::vector<std::string> types;
    // A missing result reads as an empty list here, so a failed search shows up as a mismatch in
    // the comparison instead of throwing.
    for (const auto& entry : blocks.value_or(Blocks()))
        types.push_back(entry->type.value_or("?"));
    return types;
}

class QVSearchStoragesTest : public ContentServicesTest {
protected:
    // Without a cursor the answer carries a null "from", which marks the last page for the paging
    // test.
    static std::string searchAnswer(const std::vector<nlohmann::json>& blocks,
                                    std::optional<int64_t> from = std::nullopt) {
        // Started as an explicit array, because a default json value is null and an empty block
        // list would then be sent as null instead of [].
        nlohmann::json result = nlohmann::json::array();
        for (const auto& entry : blocks)
            result.push_back(entry);
        return ok({{"result", result}, {"from", from ? nlohmann::json(*from) : nullptr}});
    }

    // Answers by the "q" asked, each held back by its gate when it has one; anything else fails.
    void serveSearches(std::map<std::string, std::string> answers,
                       std::map<std::string, std::shared_ptr<LoopbackServer::Gate>> gates = {}) {
        // The handler owns copies of both maps, since it runs long after this call has returned. A
        // later call puts a new set of answers in place, as the paging test needs.
        server.route("GET", kSearchPath, [answers, gates](const LoopbackServer::Request& request) {
            // Text and cursor form the key: a first main search matches "rates@", a first details
            // search "rates@0" and its next page "rates@20".
            const std::string key = request.param("q") + "@" + request.param("from");
            LoopbackServer::Answer answer;
            // Looked up by the text alone, so a gate holds back every page of that query, failures
            // included.
            auto gate = gates.find(request.param("q"));
            if (gate != gates.end()) answer.gate = gate->second;
            auto found = answers.find(key);
            if (found == answers.end()) {
                // An unlisted cursor gives an error, so a wrong page request cannot pass for an
                // empty result.
                answer.status = 500;
                answer.body = envelope(false);
            } else {
                answer.body = found->second;
            }
            return answer;
        });
    }

    // The term goes in first because the fetch takes no text of its own. Returns before the answer
    // is in, so the caller has to wait on the delivery.
    std::shared_ptr<BlocksDelivery> search(const std::string& text) {
        mainStorage->setSearchTerm(QVSearchTerm::createWithString(text));
        auto delivered = delivery<std::optional<Blocks>>();
        mainStorage->fetchInitialSearchBlocksWithCompletion(record(delivered));
        return delivered;
    }

    std::shared_ptr<QVSearchService> searchService = services->searchService();
    std::shared_ptr<QVSearchMainStorageService> mainStorage = services->searchMainStorageService();
    std::shared_ptr<QVSearchDetailsStorageService> detailsStorage =
        services->searchDetailsStorageService();
};

TEST_F(QVSearchStoragesTest, ThePeopleBlockComesFirstAndOnlySearchBlocksAreKept) {
    // PROFILE is sent last and PROMO in the middle: the first has to move to the front, the second
    // has to go, and NEWS and EVENT keep their order.
    serveSearches(
        {{"rates@", searchAnswer({block("NEWS", {"n1"}), block("PROMO", {"r1"}),
                                  block("EVENT", {"e1"}), block("PROFILE", {"p1", "p2"})})}});
    auto found = search("rates");
    ASSERT_TRUE(waitFor(found));
    EXPECT_FALSE(found->error);
    EXPECT_EQ(blockTypes(found->result()), (std::vector<std::string>{"PROFILE", "NEWS", "EVENT"}));
    auto objects = mainStorage->currentContentChunk();
    ASSERT_TRUE(objects);
    // Two profiles, one news item and one event make 4; "r1" of the dropped PROMO block is not
    // among them.
    ASSERT_EQ(objects->size(), 4u);
    EXPECT_EQ(objects->front()->uniqueID, "p1");
    EXPECT_EQ(server.lastRequest()->param("q"), "rates");
}

TEST_F(QVSearchStoragesTest, TheLastFiveSearchesAreKeptNewestFirst) {
    // With no answers listed every search fails with 500, which shows that a term is remembered
    // whether or not its search succeeds.
    serveSearches({});
    // After "e" the list is e d c b a. The second "b" moves to the front without a duplicate, b e
    // d c a, and "f" then pushes out "a".
    for (const char* text : {"a", "b", "c", "d", "e", "b", "f"}) {
        auto found = search(text);
        ASSERT_TRUE(waitFor(found));
        EXPECT_TRUE(found->error);
    }
    std::vector<std::string> terms;
    for (const auto& term : mainStorage->lastSearches())
        terms.push_back(term->string.value_or("?"));
    EXPECT_EQ(terms, (std::vector<std::string>{"f", "b", "e", "d", "c"}));
}

// Answers may overtake each other; the results on screen belong to the last term searched.
TEST_F(QVSearchStoragesTest, AnOlderSearchNeverReplacesTheResultsOfANewerOne) {
    auto slow = std::make_shared<LoopbackServer::Gate>();
    serveSearches({{"old@", searchAnswer({block("NEWS", {"old"})})},
                   {"new@", searchAnswer({block("EVENT", {"new"})})}},
                  {{"old", slow}});
    auto older = search("old");
    // The older request must be at the server before the newer search starts; otherwise it might
    // be dropped unsent and no late answer would be tested.
    ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == 1; }));
    auto newer = search("new");
    ASSERT_TRUE(waitFor(newer));
    EXPECT_EQ(blockTypes(newer->result()), std::vector<std::string>{"EVENT"});
    slow->open();
    ASSERT_TRUE(waitFor(older));
    // The older caller still gets its completion, as a cancellation rather than as blocks.
    EXPECT_TRUE(older->failedWith(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    EXPECT_EQ(mainStorage->currentContentChunk()->front()->uniqueID, "new");
}

TEST_F(QVSearchStoragesTest, SearchDetailsPageOnAndAFailedPageDoesNotEndPaging) {
    detailsStorage->setSearchTerm(QVSearchTerm::createWithString("rates"));
    // Set on the term the storage hands back, so the filter reaches the request checked below
    // without a second setSearchTerm.
    detailsStorage->searchTerm()->filter = "NEWS";
    // Offset 20 has no answer on purpose: the first page points there and the fetch of the next
    // page fails.
    serveSearches({{"rates@0", searchAnswer({block("NEWS", {"n1", "n2"})}, 20)},
                   {"rates@40", searchAnswer({block("NEWS", {"n5"})})}});
    auto first = delivery<std::optional<Blocks>>();
    detailsStorage->fetchInitialSearchBlocksWithCompletion(record(first));
    ASSERT_TRUE(waitFor(first));
    EXPECT_EQ(server.lastRequest()->param("filters"), "NEWS");
    EXPECT_EQ(server.lastRequest()->param("limit"), "50");
    EXPECT_TRUE(detailsStorage->canFetchNextContentChunk());

    auto failed = delivery<std::optional<QVContentStorage::ContentObjects>>();
    detailsStorage->fetchNextContentChunkWithCompletion(record(failed));
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->error);
    EXPECT_FALSE(failed->result());
    // The failure leaves the cursor at 20, so the same page can be asked for again.
    EXPECT_TRUE(detailsStorage->canFetchNextContentChunk());
    EXPECT_EQ(server.lastRequest()->param("from"), "20");

    // Had the failed fetch moved the cursor on to 40, the retry would bring "n4" instead of "n3".
    serveSearches({{"rates@20", searchAnswer({block("NEWS", {"n3"})}, 40)},
                   {"rates@40", searchAnswer({block("NEWS", {"n4"})})}});
    auto again = delivery<std::optional<QVContentStorage::ContentObjects>>();
    detailsStorage->fetchNextContentChunkWithCompletion(record(again));
    ASSERT_TRUE(waitFor(again));
    EXPECT_FALSE(again->error);
    ASSERT_TRUE(again->result());
    EXPECT_EQ(again->result()->front()->uniqueID, "n3");

    // The last answer gives no cursor: that page was the last.
    auto last = delivery<std::optional<QVContentStorage::ContentObjects>>();
    detailsStorage->fetchNextContentChunkWithCompletion(record(last));
    ASSERT_TRUE(waitFor(last));
    EXPECT_FALSE(detailsStorage->canFetchNextContentChunk());
    // With no page left the completion still runs, but the request count must stay where it is
    // now.
    const size_t sent = server.requestCount();
    auto none = delivery<std::optional<QVContentStorage::ContentObjects>>();
    detailsStorage->fetchNextContentChunkWithCompletion(record(none));
    ASSERT_TRUE(waitFor(none));
    EXPECT_EQ(server.requestCount(), sent);
    // "n1" to "n4": neither the failed fetch nor the one past the end adds anything.
    EXPECT_EQ(detailsStorage->currentContentChunk()->size(), 4u);
}

} // namespace
} // namespace qvtest

/*
 * Covers two actions on content: resolving a slug to an object, and sending a dislike or report
 * about one. Slugs are posted to the server, and the type in the answer decides which class comes
 * back, if one does. Opinions work together with the feed storage: the feed is loaded first, and
 * an accepted opinion then removes the item from its current chunk, while a refused one leaves the
 * chunk alone.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/DeeplinkData/QVDeeplinkDataService.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageService.h"
#include "Classes/BusinessLogic/Services/Opinion/QVOpinionService.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

using ContentActionsTest = ContentServicesTest;

TEST_F(ContentActionsTest, ASlugResolvesToTheObjectOfItsKind) {
    struct Case {
        const char* name;
        nlohmann::json object;
        const char* kind;
    };
    // SIMPLE_NEWS ends just like an answer without an object: a null result and no error. The
    // caller has to check the object even when the error is absent.
    const Case cases[] = {
        {"news", {{"unique_id", "n1"}, {"type", "NEWS"}, {"title", "Rates"}}, "news"},
        {"simple news", {{"unique_id", "n2"}, {"type", "SIMPLE_NEWS"}}, "none"},
        {"chat", {{"chatId", "c1"}, {"type", "CHAT"}}, "chat"},
        {"nothing", nullptr, "none"},
    };
    auto deeplinks = services->deeplinkDataService();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        server.route("POST", "/api/v1/data/deeplink/", 200,
                     test.object.is_null() ? ok({}) : ok({{"obj", test.object}}));
        auto resolved = delivery<std::shared_ptr<QVBaseObject>>();
        // The slug contains ? and = and must arrive whole in the url parameter, not be split into
        // a query of its own.
        deeplinks->fetchObjectForSlugCompletion("a/slug?x=1", record(resolved));
        ASSERT_TRUE(waitFor(resolved));
        EXPECT_FALSE(resolved->error);
        const auto& object = resolved->result();
        // A cast of a null pointer gives null, so an absent object falls through to "none". An
        // unexpected class shows up as "other" and cannot pass for an absent one.
        const std::string kind = std::dynamic_pointer_cast<QVNews>(object)   ? "news"
                                 : std::dynamic_pointer_cast<QVChat>(object) ? "chat"
                                 : object                                    ? "other"
                                                                             : "none";
        EXPECT_EQ(kind, test.kind);
        EXPECT_EQ(server.lastRequest()->path, "/api/v1/data/deeplink/");
        EXPECT_EQ(server.lastRequest()->param("url"), "a/slug?x=1");
    }

    server.route("POST", "/api/v1/data/deeplink/", 500, envelope(false));
    auto failed = delivery<std::shared_ptr<QVBaseObject>>();
    deeplinks->fetchObjectForSlugCompletion("gone", record(failed));
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->error);
    EXPECT_FALSE(failed->result());
}

// Only an accepted dislike or report drops the item from the feed.
TEST_F(ContentActionsTest, AnAcceptedOpinionDropsTheItemFromTheFeed) {
    server.route("GET", "/api/v1/stream/summary/", 200,
                 feedPage({block("NEWS", {"n1", "n2"}), block("EVENT", {"e1"})}, 10));
    auto feed = services->feedStorageService();
    auto loaded = delivery<std::optional<QVFeedStorageService::Blocks>>();
    feed->fetchInitialFeedBlocksWithCompletion(record(loaded));
    ASSERT_TRUE(waitFor(loaded));

    auto opinions = services->opinionService();
    // Builds a fresh object that shares nothing but the id with the feed's item, so the feed has
    // to find the item by id and not by pointer.
    auto target = [](const std::string& id) {
        auto object = std::make_shared<QVFeedObject>();
        object->uniqueID = id;
        return object;
    };
    server.route("POST", "/api/v1/data/n1/dislike/", 500, envelope(false));
    auto refused = delivery<>();
    opinions->dislikeObjectCompletion(target("n1"), record(refused));
    ASSERT_TRUE(waitFor(refused));
    EXPECT_TRUE(refused->error);
    // All three items, n1, n2 and e1, are still there after the refusal.
    EXPECT_EQ(feed->currentContentChunk()->size(), 3u);

    server.route("POST", "/api/v1/data/n1/dislike/", 200, envelope(true));
    auto disliked = delivery<>();
    opinions->dislikeObjectCompletion(target("n1"), record(disliked));
    ASSERT_TRUE(waitFor(disliked));
    EXPECT_FALSE(disliked->error);

    server.route("POST", "/api/v1/data/e1/flag/", 200, envelope(true));
    auto reported = delivery<>();
    opinions->reportObjectWithReasonCompletion(target("e1"), "spam", record(reported));
    ASSERT_TRUE(waitFor(reported));
    EXPECT_FALSE(reported->error);
    EXPECT_EQ(server.lastRequest()->param("comment"), "spam");

    // The size is polled, so the test also holds if the feed drops an item a little after the
    // opinion's completion. Of three items, n1 and e1 go and n2 stays.
    ASSERT_TRUE(runMainLoopUntil([&] { return feed->currentContentChunk()->size() == 1; }));
    EXPECT_EQ(feed->currentContentChunk()->front()->uniqueID, "n2");
}

} // namespace
} // namespace qvtest

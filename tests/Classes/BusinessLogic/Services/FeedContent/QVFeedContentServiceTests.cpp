/*
 * Checks that a feed reference, which carries no more than an ID and a type name, is completed by
 * a request chosen from that type. The tests pass a reference to the feed content service and read
 * the delivery: the object and its class, or the error. The server's record shows which path was
 * asked, or that nothing was asked at all.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/FeedContent/QVFeedContentService.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qvtest {
namespace {

// The type is optional because a reference without one is a case of its own. The default ID is the
// one in the paths and bodies below.
std::shared_ptr<QVFeedObject> feedReference(std::optional<std::string> type,
                                            const std::string& uniqueID = "x1") {
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    reference->type = std::move(type);
    return reference;
}

using QVFeedContentServiceTest = ContentServicesTest;

TEST_F(QVFeedContentServiceTest, AReferenceIsCompletedByTheServiceOfItsKind) {
    // SIMPLE_NEWS and NEWS share a path and a class; each other kind has its own.
    const struct {
        const char* type;
        const char* path;
        // Holds one instantiation of the class check, which lets each row name its class although
        // the loop is the same for all.
        std::function<bool(const std::shared_ptr<QVBaseObject>&)> isOfKind;
    } cases[] = {
        {"PROFILE", "/api/v1/profile/x1/", isObjectOfClass<QVUser>},
        {"EVENT", "/api/v1/events/x1/", isObjectOfClass<QVEvent>},
        {"SIMPLE_NEWS", "/api/v1/news/x1/", isObjectOfClass<QVNews>},
        {"NEWS", "/api/v1/news/x1/", isObjectOfClass<QVNews>},
        {"JOB", "/api/v1/jobs/x1/", isObjectOfClass<QVJob>},
        {"SNH", "/api/v1/snh/x1/", isObjectOfClass<QVSearchAndHire>},
        {"RANKING", "/api/v1/ranking-lists/x1/", isObjectOfClass<QVRanking>},
        {"SYNDICATE", "/api/v1/syndicate/x1/", isObjectOfClass<QVSyndicate>},
        {"FIRM", "/api/v1/firm/x1/", isObjectOfClass<QVFirm>},
    };
    auto content = services->feedContentService();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        // One body serves all the rows, with the ID under both keys.
        server.route("GET", test.path, 200, ok({{"obj", {{"unique_id", "x1"}, {"id", "x1"}}}}));
        auto completed = delivery<std::shared_ptr<QVBaseObject>>();
        content->fetchContentObjectWithFeedObjectCompletion(feedReference(test.type),
                                                            record(completed));
        ASSERT_TRUE(waitFor(completed));
        // The wait ends at one call or more, so this catches a completion that had run twice by
        // then.
        EXPECT_EQ(completed->calls, 1);
        EXPECT_FALSE(completed->error);
        EXPECT_EQ(server.lastRequest()->path, test.path);
        // Stops the test on a null object, which the last check would dereference.
        ASSERT_TRUE(completed->result());
        EXPECT_TRUE(test.isOfKind(completed->result()));
        EXPECT_EQ(completed->result()->uniqueID, "x1");
    }
}

// No fetch service serves these: nothing is asked, and the caller hears that no answer comes.
TEST_F(QVFeedContentServiceTest, AKindWithoutAFetchServiceAsksNothing) {
    // The lower-case "news" shows that type names are matched with their case. An empty and an
    // absent type count as unknown too.
    const std::optional<std::string> types[] = {"FEATURED_NEWS", "VIDEO_NEWS", "PROMO",
                                                "news",          "",           std::nullopt};
    auto content = services->feedContentService();
    for (const auto& type : types) {
        SCOPED_TRACE(type.value_or("(none)"));
        auto completed = delivery<std::shared_ptr<QVBaseObject>>();
        content->fetchContentObjectWithFeedObjectCompletion(feedReference(type), record(completed));
        ASSERT_TRUE(waitFor(completed));
        EXPECT_TRUE(completed->failedWith(kQVApplicationErrorDomain, kQVCompletionDroppedError));
        EXPECT_FALSE(completed->result());
    }
    // Checked after the loop, so it covers all six types.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(QVFeedContentServiceTest, AFailedFetchReachesTheCallerAsTheFetchServiceDeliversIt) {
    for (const char* type : {"EVENT", "JOB"}) {
        SCOPED_TRACE(type);
        // The wildcard matches the paths of both kinds. The body carries an object in spite of the
        // failure, so a service that parsed it anyway would deliver a result and fail the last
        // check.
        server.route("GET", "/api/v1/*", 500, envelope(false, {{"obj", {{"unique_id", "x1"}}}}));
        auto completed = delivery<std::shared_ptr<QVBaseObject>>();
        services->feedContentService()->fetchContentObjectWithFeedObjectCompletion(
            feedReference(type), record(completed));
        ASSERT_TRUE(waitFor(completed));
        EXPECT_EQ(completed->calls, 1);
        EXPECT_TRUE(completed->error);
        EXPECT_FALSE(completed->result());
    }
}

} // namespace
} // namespace qvtest

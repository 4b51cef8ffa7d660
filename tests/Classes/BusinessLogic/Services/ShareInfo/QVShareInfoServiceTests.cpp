/*
 * Asks the share-info service for the texts of one fixed feed item and checks what the completion
 * delivers. A test first sets the server's route, then calls the fixture's helper, which sends the
 * request, waits for the completion and hands back its result. The tests cover texts taken from
 * the answer, an answer that has none, and failed requests, where the item's own fields are used.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Share/QVMailItem.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Classes/BusinessLogic/Models/Share/QVShareItem.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ShareInfo/QVShareInfoService.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

// The "n1" in the path is the uniqueID set in sharedItem(), so the two must change together.
constexpr const char* kShareInfoPath = "/api/v1/data/n1/shareinfo/";

std::shared_ptr<QVFeedObject> sharedItem() {
    auto item = std::make_shared<QVFeedObject>();
    item->uniqueID = "n1";
    item->title = "Rates hold";
    item->sourceURL = platform::URL::parse("https://news.example/rates");
    item->objectDescription = "<p>The board held rates.</p>";
    return item;
}

class QVShareInfoServiceTest : public ContentServicesTest {
protected:
    // A failed request must also come back without an error, because the failure test uses this
    // helper too. The checks are EXPECT and not ASSERT because a function that returns a value
    // cannot use the ASSERT macros.
    std::shared_ptr<QVShareInfo> fetchShareInfo() {
        auto fetched = delivery<std::shared_ptr<QVShareInfo>>();
        services->shareInfoService()->fetchShareInfoForObjectCompletion(sharedItem(),
                                                                        record(fetched));
        EXPECT_TRUE(waitFor(fetched));
        EXPECT_EQ(fetched->calls, 1);
        EXPECT_FALSE(fetched->error);
        EXPECT_EQ(server.lastRequest()->method, "GET");
        EXPECT_EQ(server.lastRequest()->path, kShareInfoPath);
        return fetched->result();
    }
};

TEST_F(QVShareInfoServiceTest, TheServersTextsAreReadFromShareInfo) {
    // The second facebook text, under "obj", is a decoy: only the entries under "shareInfo" may be
    // read.
    server.route("GET", kShareInfoPath, 200,
                 ok({{"shareInfo",
                      {{"facebook", {{"text", "On facebook"}, {"link", "https://q.example/f"}}},
                       {"twitter", {{"text", "On twitter"}, {"link", "https://q.example/t"}}},
                       {"mail", {{"title", "Mail title"}, {"html", "<b>Mail</b>"}}}}},
                     {"obj", {{"facebook", {{"text", "not this one"}}}}}}));
    auto info = fetchShareInfo();
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->facebookItem && info->twitterItem && info->mailItem);
    EXPECT_EQ(info->facebookItem->text, "On facebook");
    EXPECT_EQ(info->facebookItem->link->absoluteString(), "https://q.example/f");
    EXPECT_EQ(info->twitterItem->text, "On twitter");
    EXPECT_EQ(info->mailItem->title, "Mail title");
    EXPECT_EQ(info->mailItem->html, "<b>Mail</b>");
    // The answer has no entry for these two, and they stay empty. The item's own texts do not fill
    // single gaps in a good answer.
    EXPECT_FALSE(info->messagesItem);
    EXPECT_FALSE(info->otherItem);
}

TEST_F(QVShareInfoServiceTest, AnAnswerWithoutShareInfoGivesNoItems) {
    // A successful answer without texts is no failure, so the result exists but its five items are
    // empty.
    server.route("GET", kShareInfoPath, 200, ok({}));
    auto info = fetchShareInfo();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->facebookItem || info->twitterItem || info->messagesItem || info->otherItem ||
                 info->mailItem);
}

// The member can always share: a failed request gives texts made from the item itself.
TEST_F(QVShareInfoServiceTest, AFailedRequestSharesTheItemsOwnTitleLinkAndDescription) {
    // The middle case has HTTP status 200 and fails only through its envelope, so the status alone
    // does not decide.
    const struct {
        const char* name;
        int status;
        std::string body;
    } failures[] = {
        {"server error", 500, envelope(false)},
        {"refused in the envelope", 200, envelope(false)},
        {"not found", 404, ""},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        server.route("GET", kShareInfoPath, failure.status, failure.body);
        auto info = fetchShareInfo();
        ASSERT_TRUE(info);
        for (const auto& item :
             {info->facebookItem, info->twitterItem, info->messagesItem, info->otherItem}) {
            ASSERT_TRUE(item);
            EXPECT_EQ(item->text, "Rates hold");
            ASSERT_TRUE(item->link);
            EXPECT_EQ(item->link->absoluteString(), "https://news.example/rates");
        }
        // The mail body is the item's description with its markup kept, while the other four items
        // carry the title and the link.
        ASSERT_TRUE(info->mailItem);
        EXPECT_EQ(info->mailItem->title, "Rates hold");
        EXPECT_EQ(info->mailItem->html, "<p>The board held rates.</p>");
    }
}

} // namespace
} // namespace qvtest

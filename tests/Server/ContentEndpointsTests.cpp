/*
 * Checks that the server's content, search, bookmark and event answers can be read by the client's
 * own models and factories. Two tests are tables of cases: each has a label, a builder that makes
 * the request for a client, and in many cases a lambda that maps the answer and checks it. The
 * tables depend on their order, because some rows read back what an earlier row changed on the
 * server. The remaining test sends its requests directly and also reads the server's catalogue in
 * process, to check the sample data as a whole.
 */
#include "Classes/BusinessLogic/Factories/QVBookmarksFactory.h"
#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"
#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkType.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRankingItem.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Models/ProfileActions/QVProfileAction.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Classes/BusinessLogic/Models/Share/QVShareItem.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVAddBookmarkRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVBookmarksRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVRemoveBookmarkRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVDeeplinkDataRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVDislikeRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVFirmRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVJobInstructionRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVJobRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVNewsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVRankingRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVReportRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSearchAndHireRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVShareInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateAccessRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventInvitationRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRSVPCancelRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRSVPRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Search/QVSearchAutocompleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Search/QVSearchRequest.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Server/Content/ContentCatalogue.h"
#include "Server/Core/ServerContext.h"
#include "tests/Server/EndpointTable.h"
#include "tests/Server/ServerTestFixture.h"

#include <set>

namespace qvtest {
namespace {

using ContentEndpoints = ServerTestFixture;

// Covers the list-like answers: feed, search, typeahead and bookmarks. The bookmark rows also
// change the member's list, so the rows that count or list bookmarks have to be seen in relation
// to the add and remove rows after them.
TEST_F(ContentEndpoints, FeedSearchAndBookmarksAnswerWhatTheirCallersRead) {
    auto client = signedIn(0);
    // row makes a builder, not a request: the request comes into being when the builder is called
    // with a client. The optional lambda fills the request's parameters first.
    const std::vector<EndpointCase> cases = {
        {"QVFeedRequest", row<QVFeedRequest>([](auto& p) {
             p.limit = 50;
             p.defaultStream = false;
             p.testMode = false;
         }),
         [](const nlohmann::json& answer, const Outcome&) {
             auto blocks = QVFeedBlocksFactory::feedBlocksForStream(answer["stream"]);
             // The ASSERTs in these lambdas end only the lambda, so the later cases can still run.
             ASSERT_FALSE(blocks.empty());
             // Every block type of the stream is one the client knows.
             EXPECT_EQ(blocks.size(), answer["stream"].size());
             for (const auto& block : blocks) {
                 // Has to be an ASSERT: front() on an empty list in the next lines would be
                 // undefined.
                 ASSERT_FALSE(listOf(block->feedObjects()).empty());
                 EXPECT_TRUE(listOf(block->feedObjects()).front()->uniqueID);
                 EXPECT_TRUE(listOf(block->feedObjects()).front()->title);
             }
             // get throws when seq_num is not a number, so this line checks the type as well as
             // the value.
             EXPECT_GT(answer["seq_num"].get<int64_t>(), 0);
             EXPECT_TRUE(answer["default"].is_boolean());
         }},
        {"QVSearchRequest over every kind",
         row<QVSearchRequest>([](auto& p) { p.query = "capital"; }),
         [](const nlohmann::json& answer, const Outcome&) {
             auto blocks = QVFeedBlocksFactory::feedBlocksForStream(answer["result"]);
             // With no filter the query has to match more than one kind of content, and each kind
             // found is expected in a block of its own, hence at least two.
             ASSERT_GE(blocks.size(), 2u);
             // The cast gives null for a block that is not a QVSearchBlock, so this checks which
             // class the factory chose from the answer.
             for (const auto& block : blocks)
                 EXPECT_TRUE(std::dynamic_pointer_cast<QVSearchBlock>(block));
         }},
        {"QVSearchRequest of one kind", row<QVSearchRequest>([](auto& p) {
             p.query = "manager";
             p.filters = "NEWS";
             // Asks for the first five results. The check below expects exactly five back, so the
             // sample world must hold at least five news items matching this query.
             p.from = 0;
             p.limit = 5;
         }),
         [](const nlohmann::json& answer, const Outcome&) {
             auto blocks = QVFeedBlocksFactory::feedBlocksForStream(answer["result"]);
             // One filter must give one block. The ASSERT also guards the blocks[0] that follows.
             ASSERT_EQ(blocks.size(), 1u);
             EXPECT_EQ(listOf(blocks[0]->feedObjects()).size(), 5u);
             // The answer's from is where the next page starts, not an echo of the request: from 0
             // with limit 5 gives 5.
             EXPECT_EQ(mapped<QVPaging>(answer)->from, 5);
         }},
        {"QVSearchAutocompleteRequest",
         row<QVSearchAutocompleteRequest>([](auto& p) { p.query = "top 10"; }),
         [](const nlohmann::json& answer, const Outcome&) {
             // Guards the [0] below, since indexing an empty constant JSON array is undefined.
             ASSERT_FALSE(answer["result"].empty());
             EXPECT_TRUE(answer["result"][0].is_string());
         }},
        {"QVBookmarksRequest", row<QVBookmarksRequest>([](auto& p) {
             p.from = 0;
             p.limit = 50;
         }),
         [](const nlohmann::json& answer, const Outcome&) {
             // The factory takes the bookmark entries themselves and gives back the feed objects
             // in them. A count equal to the limit of 50 shows that no entry was dropped in
             // mapping.
             auto items = QVBookmarksFactory::feedObjectsForItems(answer["items"]);
             // The first member has more bookmarks than a page holds.
             EXPECT_EQ(items.size(), 50u);
             for (const auto& item : items)
                 EXPECT_TRUE(item->bookmarkInfo && item->bookmarkInfo->isBookmarked);
             // Only the first filter is mapped, as a sample of the list the client offers for
             // narrowing bookmarks by kind.
             auto filter = mapped<QVBookmarkType>(answer["filters"][0]);
             EXPECT_TRUE(filter->title && filter->identifier);
             // More bookmarks remain after the first 50, so the paging in the same answer must not
             // claim to be at its end.
             EXPECT_FALSE(mapped<QVPaging>(answer)->isLastPage());
         }},
        {"QVAddBookmarkRequest", row<QVAddBookmarkRequest>([](auto& p) {
             // A bookmark is addressed by kind and id together, so the two values have to name the
             // same item.
             p.type = "EVENT";
             p.uniqueID = "event_0004";
         }),
         [](const nlohmann::json& answer, const Outcome&) {
             auto info = mapped<QVBookmarkInfo>(answer["obj"]["bookmarkInfo"]);
             EXPECT_TRUE(info->isBookmarked);
             // The id of the new bookmark has to come back with the answer, because removal names
             // the bookmark by this id and not by the item's.
             EXPECT_TRUE(info->bookmarkID);
         }},
        {"QVAddBookmarkRequest of a profile", row<QVAddBookmarkRequest>([&](auto& p) {
             // The same request with a member's profile in place of a content item. There is no
             // lambda, so nothing in the answer's body is checked here.
             p.type = "PROFILE";
             p.uniqueID = member(2).profileID;
         })},
        {"QVRemoveBookmarkRequest",
         [](ClientStack& stack) {
             // Removal needs an id that the server gave out, so this builder first performs a list
             // request of its own. That happens when the builder is called, not when the table is
             // made, so the bookmarks are read as the earlier rows left them.
             auto list =
                 stack.perform(row<QVBookmarksRequest>([](auto& p) { p.filter = "EVENT"; })(stack));
             // Takes the first listed event bookmark, whichever that is. The id is copied into a
             // string of its own, as the reference from answer() depends on list.
             std::string bookmarkID =
                 list->answer()["items"][0]["bookmarkInfo"]["bookmark_id"].get<std::string>();
             // NoFill leaves the parameters alone; withID carries the bookmark's id to the request
             // instead. The trailing call with stack builds the request at once, since this lambda
             // must return a request and not a builder.
             return row<QVRemoveBookmarkRequest>(NoFill{}, withID(bookmarkID))(stack);
         }},
    };
    runCases(*client, cases);
}

// What the lists of the sample world show: every bookmark and search result of a kind whose row
// draws a picture has one, typeahead finds members by name, no two rankings share a title, and
// paging through the feed never meets the same item twice in a row.
TEST_F(ContentEndpoints, TheSampleWorldsListsShowWhatAMemberExpects) {
    auto client = signedIn(0);
    // Expects a picture on each item except news and jobs, and returns the kinds it looked at.
    // Items of kinds EVENT, NEWS and FIRM give the set EVENT and FIRM, so the caller can tell that
    // a kind was really present and did not pass by being absent.
    const auto pictured = [](const std::vector<std::shared_ptr<QVFeedObject>>& items) {
        std::set<std::string> kinds;
        for (const auto& item : items) {
            const auto kind = item->type.value_or("");
            if (kind == "NEWS" || kind == "JOB") continue;
            // EXPECT and not ASSERT, because a lambda that returns a value cannot use ASSERT. The
            // kind is recorded even if its picture is missing, so one fault is not reported again
            // as a missing kind.
            EXPECT_TRUE(item->thumbnailURL) << kind << " " << item->uniqueID.value_or("");
            kinds.insert(kind);
        }
        return kinds;
    };
    // Asks for 200 and not the 50 of the paging case, so that kinds standing further down the list
    // are seen too.
    auto bookmarks = client->perform(row<QVBookmarksRequest>([](auto& p) {
        p.from = 0;
        p.limit = 200;
    })(*client));
    const auto bookmarked =
        pictured(QVBookmarksFactory::feedObjectsForItems(bookmarks->answer()["items"]));
    // NEWS and JOB cannot be named here, as pictured leaves them out of its result.
    for (const char* kind : {"EVENT", "FIRM", "SYNDICATE", "RANKING"})
        EXPECT_TRUE(bookmarked.contains(kind)) << "no bookmark of kind " << kind;
    // Collects the kinds over all four queries, so no single query has to find each of them. merge
    // adds only kinds not yet in the set.
    std::set<std::string> found;
    for (const char* query : {"top 10", "forum", "manager", "co-investment"}) {
        auto search =
            client->perform(row<QVSearchRequest>([query](auto& p) { p.query = query; })(*client));
        // search stays in scope for the whole loop and so keeps alive the answer the blocks are
        // made from.
        for (const auto& block :
             QVFeedBlocksFactory::feedBlocksForStream(search->answer()["result"]))
            found.merge(pictured(listOf(block->feedObjects())));
    }
    for (const char* kind : {"EVENT", "SNH", "RANKING"})
        EXPECT_TRUE(found.contains(kind)) << "no search result of kind " << kind;

    auto typeahead = client->perform(
        row<QVSearchAutocompleteRequest>([](auto& p) { p.query = "Casp"; })(*client));
    // Compares the whole array, so a second suggestion fails the test just as a missing one does.
    EXPECT_EQ(typeahead->answer()["result"], nlohmann::json::array({"Caspian Aldermere"}));

    // From here on the test reads the server's own catalogue in process, with no request and so no
    // page limit.
    const auto& catalogue = sampleServer->context().catalogue;
    std::set<std::string> titles;
    // insert reports false in second when the title is already in the set, so a repeated title
    // fails at its second ranking.
    for (const auto* ranking : catalogue.ofType("RANKING"))
        EXPECT_TRUE(titles.insert(ranking->title).second) << ranking->title;
    // Declared outside both loops, so the last item of one block is compared with the first of the
    // next. Blocks (a, b) and (b, c) fail at the second b, while a, b, a passes, since only
    // neighbours count.
    std::string previous;
    for (const auto& block : catalogue.feedBlocks())
        for (const auto& id : block.itemIDs) {
            EXPECT_NE(id, previous) << "the feed shows " << id << " twice in a row";
            previous = id;
        }
    for (const auto* job : catalogue.ofType("JOB")) {
        // A job without a description gives empty text, which passes both searches below.
        const auto text = job->object.value("job_description", "");
        EXPECT_EQ(text.find(" a I"), std::string::npos) << text;
        EXPECT_EQ(text.find(" a A"), std::string::npos) << text;
    }
}

// Covers single pages and the actions on them. Several rows come in pairs or triples on one id:
// the page is read, the action sent and the page read again, so moving a row changes what the next
// one should expect.
TEST_F(ContentEndpoints, PagesAndRowActionsAnswerWhatTheirCallersRead) {
    auto client = signedIn(0);
    // This string and the slug below are captured by reference in the table's lambdas, so they
    // must be declared before the table and outlive runCases.
    std::string caspian = member(1).profileID;
    // The slug is taken from the catalogue and not written out, so the deeplink case follows the
    // sample data. news_0002 must exist, as the result of find is used at once.
    std::string newsSlug = sampleServer->context().catalogue.find("news_0002")->slug;
    const std::vector<EndpointCase> cases = {
        {"QVNewsRequest", row<QVNewsRequest>(NoFill{}, withID("news_0001")),
         [](const nlohmann::json& answer, const Outcome&) {
             auto news = mapped<QVNews>(answer["obj"]);
             EXPECT_TRUE(news->title && news->source && news->imageURL && news->url);
             EXPECT_FALSE(listOf(news->tags).empty());
             // No row of this test bookmarks news_0001, so the sample world itself must give the
             // first member this bookmark.
             EXPECT_TRUE(news->bookmarkInfo && news->bookmarkInfo->isBookmarked);
         }},
        {"QVNewsRequest of a video", row<QVNewsRequest>(NoFill{}, withID("news_0008")),
         [](const nlohmann::json& answer, const Outcome&) {
             EXPECT_TRUE(mapped<QVNews>(answer["obj"])->hasVideo());
         }},
        {"QVEventRequest", row<QVEventRequest>(NoFill{}, withID("event_0001")),
         [](const nlohmann::json& answer, const Outcome&) {
             auto event = mapped<QVEvent>(answer["obj"]);
             EXPECT_TRUE(event->name && event->startDate && event->endDate && event->location);
             // The state before the member has answered: the page offers RSVP. The rows that
             // follow send the RSVP, see the action turn to Cancel, then cancel it again.
             EXPECT_EQ(event->actionType, QVEventActionTypeRSVP);
         }},
        {"QVEventRSVPRequest", row<QVEventRSVPRequest>(NoFill{}, withID("event_0001"))},
        {"QVEventRequest after answering", row<QVEventRequest>(NoFill{}, withID("event_0001")),
         [](const nlohmann::json& answer, const Outcome&) {
             // The same event as before, now with the RSVP recorded. This proves that the answer
             // was stored and is shown in the event's page, not just accepted.
             EXPECT_EQ(mapped<QVEvent>(answer["obj"])->actionType, QVEventActionTypeCancel);
         }},
        {"QVEventRSVPCancelRequest", row<QVEventRSVPCancelRequest>(NoFill{}, withID("event_0001"))},
        {"QVEventInvitationRequest", row<QVEventInvitationRequest>(NoFill{}, withID("event_0006"))},
        {"QVEventRequest of an invitation", row<QVEventRequest>(NoFill{}, withID("event_0006")),
         [](const nlohmann::json& answer, const Outcome&) {
             auto event = mapped<QVEvent>(answer["obj"]);
             EXPECT_TRUE(event->isPremium);
             // Pending results from the invitation request in the row before, on the same event.
             EXPECT_EQ(event->actionType, QVEventActionTypePending);
         }},
        {"QVJobRequest", row<QVJobRequest>(NoFill{}, withID("job_0001")),
         [](const nlohmann::json& answer, const Outcome&) {
             auto job = mapped<QVJob>(answer["obj"]);
             EXPECT_TRUE(job->title && job->company && job->jobDescription);
             EXPECT_FALSE(job->location().empty());
             // ASSERT, because the firm is dereferenced in the next line.
             ASSERT_TRUE(job->firm);
             EXPECT_TRUE(job->firm->name);
         }},
        {"QVJobInstructionRequest", row<QVJobInstructionRequest>(NoFill{}, withID("job_0001"))},
        {"QVSearchAndHireRequest",
         row<QVSearchAndHireRequest>(NoFill{}, withID("announcement_0001")),
         [](const nlohmann::json& answer, const Outcome&) {
             auto announcement = mapped<QVSearchAndHire>(answer["obj"]);
             EXPECT_TRUE(announcement->title && announcement->mandate && announcement->firm);
             EXPECT_NE(announcement->snhType, QVSearchAndHireTypeUnknown);
             // Shown as it stands, so written as the client writes a day.
             platform::DateFormatter day;
             // Parsing and printing with the same pattern must give the text back. A day written
             // "Mar 05 2024" fails even if it parses, since this pattern prints it as "Mar 5
             // 2024".
             day.setDateFormat("MMM d yyyy");
             // A fixed locale and time zone keep the English month names and the day the same on
             // whatever machine runs the test.
             day.setLocaleIdentifier("en_US");
             day.setTimeZone("GMT");
             const auto published = announcement->announcement.value_or("");
             const auto parsed = day.dateFromString(published);
             // The parsed date is optional and is dereferenced below, so a text that does not
             // parse has to stop the check here.
             ASSERT_TRUE(parsed) << published;
             EXPECT_EQ(day.stringFromDate(*parsed), published);
         }},
        {"QVFirmRequest", row<QVFirmRequest>(NoFill{}, withID("firm_0001")),
         [](const nlohmann::json& answer, const Outcome&) {
             auto firm = mapped<QVFirm>(answer["obj"]);
             EXPECT_TRUE(firm->name && firm->imageURL && firm->websiteURL);
             // The signed-in member works there and is left out of the list.
             EXPECT_FALSE(listOf(firm->members).empty());
         }},
        {"QVProfileRequest", row<QVProfileRequest>(NoFill{}, withID(caspian)),
         [](const nlohmann::json& answer, const Outcome&) {
             auto user = mapped<QVUser>(answer["obj"]);
             EXPECT_EQ(user->firstName, "Caspian");
             EXPECT_TRUE(user->imageURL && user->investorLevel && user->investorType);
             ASSERT_TRUE(user->action);
             // The page is another member's, seen by the first member, and the action expected on
             // it is to start a chat.
             EXPECT_EQ(user->action->actionType, QVProfileActionTypeUserChat);
             // The profile must come without the phone number when another member reads it.
             EXPECT_FALSE(user->phoneNumber);
         }},
        {"QVRankingRequest", row<QVRankingRequest>(NoFill{}, withID("catalogue_0001")),
         [](const nlohmann::json& answer, const Outcome&) {
             auto ranking = mapped<QVRanking>(answer["obj"]);
             ASSERT_TRUE(ranking->items);
             // The exact size is checked with ASSERT, which also makes front() below valid.
             ASSERT_EQ(ranking->items->size(), 10u);
             EXPECT_EQ(ranking->items->front()->rank, 1u);
             // The entries of this ranking are people, so their ids must be profile ids that the
             // client can open.
             EXPECT_TRUE(ranking->items->front()->uniqueID->starts_with("prof_"));
         }},
        {"QVSyndicateRequest", row<QVSyndicateRequest>(NoFill{}, withID("syndicate_0001")),
         [](const nlohmann::json& answer, const Outcome&) {
             auto syndicate = mapped<QVSyndicate>(answer["obj"]);
             // access_status stands beside obj in the answer and not inside it, so mapping obj
             // alone does not set it. It is filled in by a second call with just that key, and the
             // checks below expect the documents and leads from the first mapping to be still
             // there.
             syndicate->fillWithProperties(
                 nlohmann::json{{"access_status", answer["access_status"]}});
             EXPECT_EQ(syndicate->accessStatus, QVSyndicateAccessStatusGranted);
             EXPECT_EQ(listOf(syndicate->documents).size(), 2u);
             EXPECT_FALSE(listOf(syndicate->leads).empty());
         }},
        {"QVSyndicateAccessRequest",
         row<QVSyndicateAccessRequest>(NoFill{}, withID("syndicate_0005"))},
        {"QVSyndicateRequest after asking",
         row<QVSyndicateRequest>(NoFill{}, withID("syndicate_0005")),
         [](const nlohmann::json& answer, const Outcome&) {
             // syndicate_0005 was asked for in the row before, so its status is now PENDING,
             // whereas syndicate_0001 above is granted from the start.
             EXPECT_EQ(answer["access_status"], "PENDING");
             // Looks at the raw JSON, because the key itself must be absent until access is
             // granted; an empty list would not pass.
             EXPECT_FALSE(answer["obj"].contains("documents"));
         }},
        {"QVDeeplinkDataRequest", row<QVDeeplinkDataRequest>([&](auto& p) {
             // The slug is sent as a full link with a slash at the end, so the server has to find
             // the item by the path within it. The profile case below sends a bare path instead.
             p.slug = "https://quovana.example/" + newsSlug + "/";
         }),
         [](const nlohmann::json& answer, const Outcome&) {
             auto object = QVContentObjectsFactory().contentObjectWithDictionary(answer["obj"]);
             // The factory picks the class from the object's content. The cast gives null if it
             // picked another one, and the ASSERT then stops before the id is read.
             auto news = std::dynamic_pointer_cast<QVNews>(object);
             ASSERT_TRUE(news);
             // Compares the id and not the slug, which shows that the link led to the very item
             // the slug was taken from.
             EXPECT_EQ(news->uniqueID, "news_0002");
         }},
        {"QVDeeplinkDataRequest of a profile", row<QVDeeplinkDataRequest>([&](auto& p) {
             p.slug = "investment-professional/" + caspian;
         }),
         [](const nlohmann::json& answer, const Outcome&) {
             EXPECT_TRUE(std::dynamic_pointer_cast<QVUser>(
                 QVContentObjectsFactory().contentObjectWithDictionary(answer["obj"])));
         }},
        {"QVShareInfoRequest", row<QVShareInfoRequest>(NoFill{}, withID("news_0001")),
         [](const nlohmann::json& answer, const Outcome&) {
             auto share = mapped<QVShareInfo>(answer["shareInfo"]);
             // All three share targets must be present; twitterItem is then dereferenced, so a
             // missing one has to stop here.
             ASSERT_TRUE(share->twitterItem && share->otherItem && share->mailItem);
             EXPECT_TRUE(share->twitterItem->text && share->twitterItem->link);
         }},
        {"QVDislikeRequest", row<QVDislikeRequest>(NoFill{}, withID("news_0003"))},
        {"QVReportRequest",
         row<QVReportRequest>([](auto& p) { p.comment = "Not relevant"; }, withID("news_0004"))},
    };
    runCases(*client, cases);
}

} // namespace
} // namespace qvtest

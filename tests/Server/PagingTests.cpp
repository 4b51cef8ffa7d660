/*
 * Pages through the sample server's lists with the client's own requests and factories, and checks
 * that each list gives up all its items and then ends. Two kinds of position are sent back: a
 * cursor taken from the last answer (the feed's sequence number, a history timestamp, a chat's
 * display time) and a numeric offset (notifications, bookmarks). The feed tests share one walk,
 * which gathers identifiers that the tests then compare by count, order and repeats. Every loop
 * has a cap on its pages, so a server that never ends a list fails a check instead of hanging the
 * run.
 */
#include "Classes/BusinessLogic/Factories/QVBookmarksFactory.h"
#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Factories/QVNotificationsFactory.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVBookmarksRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatHistoryRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVDislikeRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVReportRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationsRequest.h"
#include "Server/Core/ServerContext.h"
#include "tests/Server/EndpointTable.h"
#include "tests/Server/ServerTestFixture.h"

#include <map>
#include <set>

namespace qvtest {
namespace {

using Paging = ServerTestFixture;

// Every item of the feed, paged as the feed service pages it: "seq_num" of one answer is sent
// with the next request, until a page holds no blocks. The sizes of the blocks of each type go
// into `blockSizes` when given.
std::vector<std::string> wholeFeed(ClientStack& client, size_t& pages,
                                   std::map<std::string, std::set<size_t>>* blockSizes = nullptr) {
    std::vector<std::string> items;
    // Unset for the first request, so the walk starts at the top of the feed; afterwards it holds
    // the last answer's "seq_num".
    std::optional<uint64_t> sequence;
    pages = 0;
    while (pages < 100) {
        auto outcome = client.perform(row<QVFeedRequest>([&](auto& p) {
            p.lastSequenceNumber = sequence;
            p.limit = 50;
            p.defaultStream = false;
            p.testMode = false;
        })(client));
        EXPECT_FALSE(outcome->error);
        auto blocks = QVFeedBlocksFactory::feedBlocksForStream(outcome->answer()["stream"]);
        // An empty page is the only good way out. Its "seq_num" must repeat the one just sent, or
        // be 0 when the very first page is already empty, so a client that asks again stays at the
        // end.
        if (blocks.empty()) {
            EXPECT_EQ(outcome->answer()["seq_num"], sequence.value_or(0));
            return items;
        }
        ++pages;
        // Items are counted per page because the limit counts items while the server cuts only
        // between blocks. With 49 items taken, a block of five still fits under the limit of 50
        // and brings the page to 54, the most the check below lets through.
        size_t onPage = 0;
        for (const auto& block : blocks) {
            // A set keeps each size once, so the caller learns which sizes occur and not how
            // often.
            if (blockSizes)
                (*blockSizes)[block->type.value_or("")].insert(listOf(block->feedObjects()).size());
            for (const auto& object : listOf(block->feedObjects())) {
                items.push_back(object->uniqueID.value_or(""));
                ++onPage;
            }
        }
        // Whole blocks up to the limit: never more than a block beyond it.
        EXPECT_LT(onPage, 50u + 5u);
        // The sequence must grow strictly from page to page. One that stood still would fetch the
        // same blocks again until the cap of 100 pages.
        uint64_t next = outcome->answer()["seq_num"].get<uint64_t>();
        EXPECT_GT(next, sequence.value_or(0));
        sequence = next;
    }
    ADD_FAILURE() << "The feed never ended.";
    return items;
}

TEST_F(Paging, TheFeedPagesToItsLastPageAndLeavesOutWhatTheMemberRejected) {
    auto client = signedIn(0);
    size_t expected = 0;
    // The expected total comes from the catalogue the running server uses, so it follows changes
    // to the sample content. It counts places in blocks, not distinct items, as the walk does too.
    for (const auto& block : sampleServer->context().catalogue.feedBlocks())
        expected += block.itemIDs.size();
    size_t pages = 0;
    auto items = wholeFeed(*client, pages);
    EXPECT_EQ(items.size(), expected);
    // Guards the test itself: a feed that fitted on one or two pages would hardly test the passing
    // of the cursor.
    EXPECT_GE(pages, 5u);

    // syndicate_0001 fills a syndicate block and a one-item promotion block on its own.
    for (const auto& make :
         {row<QVDislikeRequest>(NoFill{}, withID("syndicate_0001")),
          row<QVReportRequest>([](auto& p) { p.comment = "Spam"; }, withID("news_0002"))})
        ASSERT_FALSE(client->perform(make(*client))->error);
    // This walk resets `pages` and counts anew.
    auto remaining = wholeFeed(*client, pages);
    EXPECT_EQ(std::count(remaining.begin(), remaining.end(), "syndicate_0001"), 0);
    EXPECT_EQ(std::count(remaining.begin(), remaining.end(), "news_0002"), 0);
    // Each rejected item is subtracted as often as it occurred, since one item can sit in several
    // blocks. If one occurred twice and the other once, the second walk must be exactly three
    // items shorter, which also shows that nothing else went missing.
    EXPECT_EQ(remaining.size(),
              items.size() - size_t(std::count(items.begin(), items.end(), "syndicate_0001")) -
                  size_t(std::count(items.begin(), items.end(), "news_0002")));
    // Another member's feed keeps them.
    auto other = signedIn(1, "other");
    auto theirs = wholeFeed(*other, pages);
    EXPECT_EQ(theirs.size(), items.size());
}

// Some rounds' jobs and announcements run past the three rows a feed section shows at first.
TEST_F(Paging, SomeJobAndSearchBlocksHoldMoreThanThreeItems) {
    auto client = signedIn(0);
    size_t pages = 0;
    std::map<std::string, std::set<size_t>> sizes;
    wholeFeed(*client, pages, &sizes);
    // The sets must match exactly: both sizes have to occur and no third one may. A type the feed
    // never showed gives an empty set here and fails the same way.
    EXPECT_EQ(sizes["JOB"], (std::set<size_t>{3, 5}));
    EXPECT_EQ(sizes["SNH"], (std::set<size_t>{2, 4}));
}

// A longer feed, for walks past the client's caches, begins with the feed members see and goes
// on with the same pattern of blocks.
TEST_F(Paging, ALongerFeedBeginsWithTheUsualOneAndPagesToItsEnd) {
    size_t usualPages = 0;
    // The usual feed has to be walked before the restart, which replaces the server it comes from.
    auto usual = wholeFeed(*signedIn(0), usualPages);
    restartServer([](server::SampleServerOptions& options) {
        options.feedRounds = server::SampleContent::kFeedRounds * 4;
    });
    size_t pages = 0;
    auto longer = wholeFeed(*signedIn(0, "longer"), pages);
    // This must stop the test on failure: std::equal below reads as many items from `longer` as
    // `usual` has, and would run past the end of a shorter list.
    ASSERT_EQ(longer.size(), usual.size() * 4);
    EXPECT_TRUE(std::equal(usual.begin(), usual.end(), longer.begin()));
    // More than three times the pages, not exactly four, because page breaks need not fall at the
    // same places in the longer feed. Five usual pages would ask for at least sixteen.
    EXPECT_GT(pages, usualPages * 3);
    std::string previous;
    for (const auto& id : longer) {
        EXPECT_NE(id, previous) << "the feed shows " << id << " twice in a row";
        previous = id;
    }
}

TEST_F(Paging, NotificationsPageByOffsetUntilAPageIsShort) {
    auto client = signedIn(0);
    std::set<std::string> seen;
    int64_t from = 0;
    // Sixty records in fours make fifteen full pages, so only the sixteenth, empty, is shorter
    // than four and ends the loop, still under the cap of twenty.
    for (int page = 0; page < 20; ++page) {
        auto outcome = client->perform(row<QVFeedNotificationsRequest>([&](auto& p) {
            if (from != 0) p.from = from;
            p.limit = 4;
            p.filter = "LIST";
        })(*client));
        auto list = QVNotificationsFactory::notificationsFromObjects(outcome->answer()["records"]);
        // The insert reports false for an identifier already seen, which would mean that two pages
        // overlap.
        for (const auto& notification : list)
            EXPECT_TRUE(seen.insert(notification->uniqueID.value_or("")).second);
        // The next offset is the one the answer's paging object gives, not a sum made here, so the
        // server's own arithmetic is under test.
        from = BaseObject::objectWithProperties<QVPaging>(outcome->answer())->from;
        if (list.size() < 4) break;
    }
    // Nine of every member's kinds, and the first member's fifty-one more.
    EXPECT_EQ(seen.size(), 60u);
    // The last page brought nothing, so the offset must have stayed where the fifteenth page left
    // it: 15 * 4 = 60.
    EXPECT_EQ(from, 60);
}

TEST_F(Paging, ChatHistoryPagesBackToTheFirstMessage) {
    auto client = signedIn(0);
    auto chats = client->perform(row<QVChatsRequest>([](auto& p) { p.limit = 50; })(*client));
    std::string chatID;
    // The server names the chats, so the one with the second member is found through his profile.
    // The key must keep this spelling to match the answer; otherwise the lookup yields "" and the
    // assertion below stops the test.
    for (const auto& chat : chats->answer()["chats"])
        if (chat.value("recepientProfileId", "") == member(1).profileID)
            chatID = chat["chatId"].get<std::string>();
    ASSERT_FALSE(chatID.empty());

    std::vector<size_t> sizes;
    std::vector<std::string> ids;
    std::optional<std::string> cursor;
    for (int page = 0; page < 12; ++page) {
        auto outcome = client->perform(row<QVChatHistoryRequest>(
            [&](auto& p) {
                // Empty on the first round, which asks for the newest page; later rounds go
                // further back.
                p.pageID = cursor;
                p.limit = 15;
            },
            withID(chatID))(*client));
        const auto& messages = outcome->answer()["messages"];
        sizes.push_back(messages.size());
        for (const auto& message : messages)
            ids.push_back(message["id"].get<std::string>());
        // Read before the loop can end, so the empty page too must carry a "last_timestamp" that
        // is a string.
        cursor = outcome->answer()["last_timestamp"].get<std::string>();
        if (messages.empty()) break;
    }
    // Ten pages of fifteen messages, 150 in all, and then the empty page that ends the history.
    // The round brackets matter: braces would make a list of the two numbers 10 and 15.
    std::vector<size_t> expected(10, 15);
    expected.push_back(0);
    EXPECT_EQ(sizes, expected);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 150u);
}

TEST_F(Paging, TheChatListPagesByDisplayTimeUntilAPageIsEmpty) {
    auto client = signedIn(0);
    std::vector<std::string> ids;
    std::optional<std::string> cursor;
    size_t pages = 0;
    // `pages` goes up only after a page with chats, since the break on an empty one skips the
    // increment.
    for (; pages < 30; ++pages) {
        auto outcome = client->perform(row<QVChatsRequest>([&](auto& p) {
            p.from = cursor;
            p.limit = 3;
        })(*client));
        const auto& chats = outcome->answer()["chats"];
        if (chats.empty()) break;
        for (const auto& json : chats) {
            auto chat = BaseObject::objectWithProperties<QVChat>(json);
            ids.push_back(chat->uniqueID.value_or(""));
            // Overwritten by each chat in turn, so the next request continues from the display
            // time of the page's last one.
            cursor = chat->displayTimeMicro;
        }
    }
    EXPECT_EQ(ids.size(), 67u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    // Rounds up to whole pages: 67 chats in threes fill 22 pages and leave one chat for a 23rd,
    // and (67 + 2) / 3 is 23 in integer division.
    EXPECT_EQ(pages, (ids.size() + 2) / 3);
}

TEST_F(Paging, BookmarksPageByOffsetAndALimitOfZeroMeansAWholePage) {
    auto client = signedIn(0);
    auto first = client->perform(row<QVBookmarksRequest>([](auto& p) {
        p.from = 0;
        p.limit = 2;
    })(*client));
    auto paging = BaseObject::objectWithProperties<QVPaging>(first->answer());
    EXPECT_EQ(paging->from, 2);
    // The bookmarks storage sends the limit of the answer's paging object, 0, from now on.
    auto rest = client->perform(row<QVBookmarksRequest>([&](auto& p) {
        // Goes on from offset 2, where the first answer stopped, so this page covers the third to
        // the fifty-second bookmark and the paging object must still say that more follow.
        p.from = paging->from;
        p.limit = 0;
    })(*client));
    // A whole page: the first member has more than fifty bookmarks.
    auto items = QVBookmarksFactory::feedObjectsForItems(rest->answer()["items"]);
    EXPECT_EQ(items.size(), 50u);
    EXPECT_FALSE(BaseObject::objectWithProperties<QVPaging>(rest->answer())->isLastPage());
}

} // namespace
} // namespace qvtest

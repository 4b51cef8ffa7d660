/*
 * Checks that nothing one member loaded or did is visible to the next member after a sign-out, and
 * that sign-ins and sign-outs reach the event log. The fixture wires the client's services to an
 * in-process server, and its helpers make each callback call blocking: a completion fills a shared
 * MemberAnswer while the main loop runs until it is marked done. The "fetched" helpers request
 * initial content, while the "held" ones ask a storage service for its current content. The tests
 * sign in before fetching, and firstFeedObject reads the feed that fetchedFeed saved.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationServicePrivate.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageService.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageService.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageService.h"
#include "Classes/BusinessLogic/Services/Search/QVSearchService.h"
#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Platform/Container/Container.h"
#include "Platform/Container/DefinitionOverrides.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/HTTPTiming.h"
#include "Platform/Net/HTTPTimingObservers.h"
#include "Platform/Storage/Keychain.h"
#include "Platform/Storage/ObjectCache.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Holds the outcome of one completion. It is shared between the completion and the waiting helper,
// so an answer that comes after the wait gave up still writes into live memory.
template <class... Results> struct MemberAnswer {
    bool done = false;
    // The tuple value-initialises its elements, so reading the results after a failed wait gives
    // nullopt or false, which the ID helpers turn into an empty set.
    std::tuple<Results...> results;
    std::optional<QVError> error;
};

// Results is deduced from the answer passed in, so call sites state the completion's result types
// once, where they create the answer.
template <class... Results>
QVCompletion<Results...> memberInto(const std::shared_ptr<MemberAnswer<Results...>>& answered) {
    return [answered](Results... results, std::optional<QVError> error) {
        answered->results = std::make_tuple(std::move(results)...);
        answered->error = std::move(error);
        // Set last, because memberWait looks at this flag alone: results and error must be in
        // place once it reads true.
        answered->done = true;
    };
}

template <class... Results>
bool memberWait(const std::shared_ptr<MemberAnswer<Results...>>& answered) {
    return qvtest::runMainLoopUntil([&] { return answered->done; });
}

// Absent objects count as none, null objects and those without an ID are skipped, and duplicates
// collapse: IDs "5", "5" and a missing one give {"5"}.
template <class Objects> std::set<std::string> memberIDsOf(const std::optional<Objects>& objects) {
    std::set<std::string> ids;
    for (const auto& object : objects.value_or(Objects()))
        if (object && object->uniqueID) ids.insert(*object->uniqueID);
    return ids;
}

// Flattens all blocks into one set, so block boundaries and order are lost: blocks holding 1, 2
// and 2, 3 give {1, 2, 3}.
std::set<std::string> memberFeedIDsOf(const std::optional<QVFeedStorageService::Blocks>& blocks) {
    std::set<std::string> ids;
    for (const auto& block : blocks.value_or(QVFeedStorageService::Blocks())) {
        // value_or returns a collection by value, which the range-for keeps alive for the whole
        // loop; a block without objects adds nothing.
        for (const auto& object :
             block->feedObjects().value_or(std::vector<std::shared_ptr<QVFeedObject>>()))
            if (object && object->uniqueID) ids.insert(*object->uniqueID);
    }
    return ids;
}

// The service registry as the client builds it, against the sample server in this process, on an
// empty object cache; members sign in and out through its authorization service.
class TwoMembersTest : public qvtest::ServerTestFixture {
protected:
    // The order matters: the shared cache is emptied before any service exists, the keychain
    // override is ready before the container is built, and the base URL is set before a member
    // signs in.
    TwoMembersTest() {
        platform::ObjectCache::shared()->removeAllObjects();
        auto keychainService = std::make_shared<QVKeychainServiceImplementation>();
        keychainService->keychain = std::make_shared<platform::Keychain>(folder / "keychain");
        platform::DefinitionOverrides overrides;
        overrides.replace(&QVServicesAssembly::keychainService, keychainService);
        container = std::make_unique<platform::Container>(
            std::vector{platform::AssemblyClass::of<QVServicesAssembly>()}, overrides);
        services = container->assembly<QVServicesAssembly>();
        std::dynamic_pointer_cast<QVRequestCreatorImplementation>(services->requestCreator())
            ->baseURLString = sampleServer->apiBaseURL();
        feed = services->feedStorageService();
        notifications = services->notificationsStorageService();
        bookmarks = services->bookmarksStorageService();
        search = services->searchService();
        // Kept as the implementation type, on which the first test sets and reads the unread count
        // directly.
        counter = std::dynamic_pointer_cast<QVNotificationsCounterServiceImplementation>(
            services->notificationsCounter());
    }
    // The main queue is drained while the service members still exist, since they are destroyed
    // after this body. The cache is emptied afterwards, so that anything those last blocks stored
    // does not reach the next test.
    ~TwoMembersTest() override {
        qvtest::runMainQueueUntilEmpty();
        platform::ObjectCache::shared()->removeAllObjects();
    }

    // Runs what the background queues and then the main queue hold now.
    static void settle() {
        bool background = false;
        // The marker goes through the high-priority queue and then the main queue, so the flag
        // turns true only after both have run it. The final drain then takes whatever else the
        // main queue holds.
        platform::DispatchQueue::global(platform::QueuePriority::High)->async([&] {
            platform::DispatchQueue::main()->async([&] { background = true; });
        });
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return background; }));
        qvtest::runMainQueueUntilEmpty();
    }

    // A fatal assertion leaves only this helper, not the calling test, which goes on and fails at
    // its own later checks.
    void signIn(size_t index) {
        auto answered = std::make_shared<MemberAnswer<>>();
        services->authorizationService()->loginWithEmailAndPasswordCompletion(
            member(index).email, member(index).password, memberInto(answered));
        ASSERT_TRUE(memberWait(answered));
        ASSERT_FALSE(answered->error) << platform::Console::describe(*answered->error);
    }
    void signOut() {
        auto answered = std::make_shared<MemberAnswer<>>();
        services->authorizationService()->logoutWithCompletion(memberInto(answered));
        ASSERT_TRUE(memberWait(answered));
    }
    std::set<std::string> fetchedFeed() {
        auto answered =
            std::make_shared<MemberAnswer<std::optional<QVFeedStorageService::Blocks>>>();
        feed->fetchInitialFeedBlocksWithCompletion(memberInto(answered));
        // EXPECT is used here because GoogleTest's ASSERT macros need a function that returns
        // void. After a failed wait the result is nullopt and the set is empty.
        EXPECT_TRUE(memberWait(answered));
        // Saved so that firstFeedObject can hand out a whole object, where the return value
        // carries only IDs.
        lastFeed = std::get<0>(answered->results);
        return memberFeedIDsOf(lastFeed);
    }
    // Leaves lastFeed untouched, so a check of the held feed does not change what firstFeedObject
    // returns.
    std::set<std::string> heldFeed() {
        auto answered =
            std::make_shared<MemberAnswer<std::optional<QVFeedStorageService::Blocks>>>();
        feed->fetchCurrentFeedBlocksWithCompletion(memberInto(answered));
        EXPECT_TRUE(memberWait(answered));
        return memberFeedIDsOf(std::get<0>(answered->results));
    }
    std::set<std::string> fetchedNotifications() {
        auto answered = std::make_shared<
            MemberAnswer<std::optional<QVNotificationsStorageService::Notifications>>>();
        notifications->fetchInitialNotificationsWithCompletion(memberInto(answered));
        EXPECT_TRUE(memberWait(answered));
        return memberIDsOf(std::get<0>(answered->results));
    }
    std::set<std::string> heldNotifications() {
        auto answered = std::make_shared<
            MemberAnswer<std::optional<QVNotificationsStorageService::Notifications>>>();
        notifications->fetchCurrentNotificationsWithCompletion(memberInto(answered));
        EXPECT_TRUE(memberWait(answered));
        return memberIDsOf(std::get<0>(answered->results));
    }
    std::set<std::string> fetchedBookmarks() {
        using Storage = QVBookmarksStorageService;
        auto answered = std::make_shared<MemberAnswer<bool, std::optional<Storage::BookmarkTypes>,
                                                      std::optional<Storage::Bookmarks>>>();
        // No bookmark type is given, and only the initial chunk is requested. The bookmarks are
        // the third result, hence the index 2 below.
        bookmarks->fetchInitialContentChunkWithTypeCompletion(std::nullopt, memberInto(answered));
        EXPECT_TRUE(memberWait(answered));
        return memberIDsOf(std::get<2>(answered->results));
    }
    // The first item of the last feed fetched.
    std::shared_ptr<QVFeedObject> firstFeedObject() const {
        // Only the front item of each block is looked at. If the first block is empty and the
        // second one's front item has no ID, the third block's front item is returned, even when
        // the second block has later items with IDs.
        for (const auto& block : lastFeed.value_or(QVFeedStorageService::Blocks())) {
            const auto objects = block->feedObjects();
            if (objects && !objects->empty() && objects->front()->uniqueID) return objects->front();
        }
        return nullptr;
    }
    void bookmark(const std::shared_ptr<QVFeedObject>& object) {
        // firstFeedObject returns null when no block qualifies, so the case is caught here before
        // the service is called.
        ASSERT_TRUE(object);
        auto answered = std::make_shared<MemberAnswer<>>();
        bookmarks->addFeedObjectToBookmarksWithContentObjectSenderCompletion(
            object, nullptr, nullptr, memberInto(answered));
        ASSERT_TRUE(memberWait(answered));
        ASSERT_FALSE(answered->error) << platform::Console::describe(*answered->error);
    }
    // Waits for the answer but does not look at the results, since the test is about the search
    // terms the service remembers in lastSearches().
    void searchFor(const std::string& text) {
        auto answered = std::make_shared<MemberAnswer<std::optional<QVSearchService::Blocks>>>();
        search->fetchSearchResultsWithSearchTermCompletion(QVSearchTerm::createWithString(text),
                                                           memberInto(answered));
        ASSERT_TRUE(memberWait(answered));
    }

    std::unique_ptr<platform::Container> container;
    std::shared_ptr<QVServicesAssembly> services;
    std::shared_ptr<QVFeedStorageService> feed;
    std::shared_ptr<QVNotificationsStorageService> notifications;
    std::shared_ptr<QVBookmarksStorageService> bookmarks;
    std::shared_ptr<QVSearchService> search;
    std::shared_ptr<QVNotificationsCounterServiceImplementation> counter;
    std::optional<QVFeedStorageService::Blocks> lastFeed;
};

} // namespace

// Fills the feed, notifications, bookmarks, past searches and unread count for the first member.
// Each is asserted to hold something, because finding them empty later would otherwise prove
// nothing.
TEST_F(TwoMembersTest, TheNextMemberSeesNothingOfTheOneWhoSignedOut) {
    signIn(0);
    const auto firstFeed = fetchedFeed();
    ASSERT_FALSE(firstFeed.empty());
    const auto firstNotifications = fetchedNotifications();
    ASSERT_FALSE(firstNotifications.empty()) << "the sample member has notifications";
    auto item = firstFeedObject();
    ASSERT_TRUE(item);
    const std::string bookmarked = *item->uniqueID;
    bookmark(item);
    // The sample member has many bookmarks: the first page need not hold this one.
    ASSERT_FALSE(fetchedBookmarks().empty());
    searchFor("fund");
    ASSERT_FALSE(search->lastSearches().empty());
    counter->updateCountOfUnreadNotifications(7);
    // The new count is waited for rather than read at once, so the test also holds when the update
    // takes effect on a later turn of the main loop.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return counter->unreadNotificationsCount() == 7; }));

    signOut();
    // Checked before the second sign-in, which shows that the sign-out itself clears the state and
    // not the next member's arrival.
    EXPECT_TRUE(heldFeed().empty()) << "the feed is answered from the first member's memory";
    EXPECT_TRUE(heldNotifications().empty());
    EXPECT_TRUE(search->lastSearches().empty());
    EXPECT_EQ(counter->unreadNotificationsCount(), 0);

    signIn(1);
    // The held feed has to be read before the second member fetches one, or it would rightly hold
    // that member's own items.
    EXPECT_TRUE(heldFeed().empty());
    const auto secondNotifications = fetchedNotifications();
    // The two members' notification sets must be disjoint; the message names the ID that appears
    // in both.
    for (const auto& id : secondNotifications)
        EXPECT_FALSE(firstNotifications.contains(id)) << id;
    EXPECT_FALSE(fetchedBookmarks().contains(bookmarked));
    // Shows that the feed can still be loaded after the sign-out, so the empty held feed above
    // does not come from a feed that stopped working.
    EXPECT_FALSE(fetchedFeed().empty());
}

// The first member's pages that answer after the sign-out fill nothing: their callers hear that
// the member signed out, and the next member's lists stay their own.
TEST_F(TwoMembersTest, PagesOfTheFirstMemberThatAnswerLateFillNothing) {
    signIn(0);
    // Atomic, so that the observer can count on whichever thread reports the timing while the main
    // loop polls the value.
    std::atomic<int> pagesAnswered{0};
    // The observer refers to the counter on this test's stack, so it is removed by its token once
    // both pages are counted.
    const auto token = platform::HTTPTimingObservers::shared().addObserver(
        [&](const platform::HTTPTiming& timing) {
            const auto& url = timing.url;
            // Counts the feed page and the notifications page, the latter with or without a query:
            // a URL ending in "/notifications/" or containing "/notifications/?" counts, but
            // "/notifications/other/" does not.
            if (url.find("/stream/summary/") != std::string::npos ||
                url.find("/notifications/?") != std::string::npos ||
                url.ends_with("/notifications/"))
                ++pagesAnswered;
        });
    auto lateFeed = std::make_shared<MemberAnswer<std::optional<QVFeedStorageService::Blocks>>>();
    feed->fetchInitialFeedBlocksWithCompletion(memberInto(lateFeed));
    auto lateNotifications = std::make_shared<
        MemberAnswer<std::optional<QVNotificationsStorageService::Notifications>>>();
    notifications->fetchInitialNotificationsWithCompletion(memberInto(lateNotifications));
    // The requests go out on the next turn; their answers reach the main queue only on a later
    // one, after the sign-out that the server's answer to a logout brings.
    platform::RunLoop::main().runPending();
    // The sign-out is triggered directly, without going through logoutWithCompletion, so that it
    // comes while both page requests are still under way.
    std::dynamic_pointer_cast<QVAuthorizationServicePrivate>(services->authorizationService())
        ->logout();
    ASSERT_TRUE(memberWait(lateFeed));
    ASSERT_TRUE(memberWait(lateNotifications));
    EXPECT_TRUE(lateFeed->error);
    EXPECT_TRUE(lateNotifications->error);
    // The callers can hear of the sign-out before the server's pages arrive, so the two HTTP
    // answers are awaited separately. Without this the checks below could pass merely because
    // nothing had come in yet.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return pagesAnswered >= 2; }));
    platform::HTTPTimingObservers::shared().removeObserver(token);
    // Gives blocks queued by the late answers a chance to run, so that a wrongly stored page would
    // be there for the checks to find.
    settle();

    EXPECT_TRUE(heldFeed().empty());
    EXPECT_TRUE(heldNotifications().empty());
    // The same checks run again under the second member, in case the late pages would show up only
    // once someone is signed in.
    signIn(1);
    EXPECT_TRUE(heldFeed().empty());
    EXPECT_TRUE(heldNotifications().empty());
}

TEST_F(TwoMembersTest, SigningInAndOutReachesTheEventLog) {
    const auto logFile = QVLogger::sharedInstance()->filePath();
    // Reads the log file anew on each call and takes the second column as the event's name. A
    // shorter row yields an empty name, which matches neither event counted below.
    auto events = [&] {
        std::vector<std::string> names;
        std::optional<QVError> error;
        for (const auto& row : QVLogFile(logFile).rows(error))
            names.push_back(row.size() > 1 ? row[1] : "");
        return names;
    };
    // The log may already hold such events, so the test asks for growth and not for a fixed count:
    // with two "Logged in" rows before, three are needed.
    const auto before = events();
    auto count = [&](const std::vector<std::string>& names, const std::string& name) {
        return std::count(names.begin(), names.end(), name);
    };
    signIn(0);
    signOut();
    // Polled, so an event that is written to the file some time after the completion still counts.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto now = events();
        return count(now, "Logged in") > count(before, "Logged in") &&
               count(now, "Logged out") > count(before, "Logged out");
    }));
}

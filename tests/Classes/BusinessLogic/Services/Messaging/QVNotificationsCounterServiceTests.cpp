#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qvtest {
namespace {

constexpr const char* kUnreadCountPath = "/api/v1/data/unread-count/";

class QVNotificationsCounterServiceTest : public ContentServicesTest {
protected:
    QVNotificationsCounterServiceTest() {
        platform::Application::shared()->setApplicationIconBadgeNumber(-1);
    }

    static int64_t badge() { return platform::Application::shared()->applicationIconBadgeNumber(); }
    // Changes apply on the counter's queue, then reach the badge on the main queue.
    static bool waitForBadge(int64_t expected) {
        return runMainLoopUntil([&] { return badge() == expected; });
    }

    // The counter's own requests: another test's late request can reach a port used again.
    size_t countRequests() const {
        const auto requests = server.requests();
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& request) { return request.path == kUnreadCountPath; });
    }

    std::shared_ptr<QVNotificationsCounterServiceImplementation> counter =
        std::dynamic_pointer_cast<QVNotificationsCounterServiceImplementation>(
            services->notificationsCounter());
};

TEST_F(QVNotificationsCounterServiceTest, ChangesApplyInOrderAndNeverGoBelowZero) {
    using Change = std::function<void(QVNotificationsCounterService&)>;
    const struct {
        const char* name;
        std::vector<Change> changes;
        int64_t count;
    } cases[] = {
        {"set", {[](auto& c) { c.updateCountOfUnreadNotifications(5); }}, 5},
        {"raise",
         {[](auto& c) { c.updateCountOfUnreadNotifications(2); },
          [](auto& c) { c.increaseCountOfUnreadNotificationsBy(3); }},
         5},
        {"lower below zero",
         {[](auto& c) { c.updateCountOfUnreadNotifications(3); },
          [](auto& c) { c.decreaseCountOfUnreadNotificationsBy(5); }},
         0},
        {"raise by a negative number",
         {[](auto& c) { c.updateCountOfUnreadNotifications(0); },
          [](auto& c) { c.increaseCountOfUnreadNotificationsBy(-2); }},
         -2},
        {"messages and notifications add up",
         {[](auto& c) { c.updateCountOfUnreadNotifications(2); },
          [](auto& c) { c.updateCountOfUnreadMessages(3); },
          [](auto& c) { c.increaseCountOfUnreadMessagesBy(2); },
          [](auto& c) { c.decreaseCountOfUnreadMessagesBy(1); }},
         6},
        {"messages below zero leave the notifications alone",
         {[](auto& c) { c.updateCountOfUnreadNotifications(2); },
          [](auto& c) { c.updateCountOfUnreadMessages(3); },
          [](auto& c) { c.decreaseCountOfUnreadMessagesBy(5); }},
         2},
        {"many in a row",
         {[](auto& c) { c.updateCountOfUnreadNotifications(1); },
          [](auto& c) { c.increaseCountOfUnreadNotificationsBy(10); },
          [](auto& c) { c.decreaseCountOfUnreadNotificationsBy(4); },
          [](auto& c) { c.increaseCountOfUnreadNotificationsBy(1); }},
         8},
    };
    counter->setup();
    counter->updateCountOfUnreadMessages(0);
    int64_t marker = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        for (const auto& change : test.changes)
            change(*counter);
        // A marker change that lands last and differs per case, so the badge can only show
        // this case's result, never the previous case's equal one.
        marker += 1000;
        counter->increaseCountOfUnreadNotificationsBy(marker);
        ASSERT_TRUE(waitForBadge(test.count + marker));
        EXPECT_EQ(counter->unreadNotificationsCount() + counter->unreadMessagesCount(),
                  test.count + marker);
        counter->updateCountOfUnreadMessages(0);
    }
}

// Before setup and after reset there is no queue: changes are lost and the badge stays 0. The
// counts belong to the member who signed out: the next setup starts from none.
TEST_F(QVNotificationsCounterServiceTest, ChangesWhileNotSetUpAreLostAndAResetForgetsTheCounts) {
    counter->updateCountOfUnreadNotifications(7);
    counter->refreshNotificationsCountFromServer();
    counter->setup();
    counter->increaseCountOfUnreadNotificationsBy(1);
    ASSERT_TRUE(waitForBadge(1));

    counter->updateCountOfUnreadMessages(4);
    ASSERT_TRUE(waitForBadge(5));
    counter->reset();
    EXPECT_EQ(badge(), 0);
    EXPECT_EQ(counter->unreadMessagesCount(), 0);
    counter->increaseCountOfUnreadNotificationsBy(5);
    counter->setup();
    counter->increaseCountOfUnreadNotificationsBy(2);
    ASSERT_TRUE(waitForBadge(2)) << "the reset forgets the counts; the change in between is lost";
    EXPECT_EQ(counter->unreadNotificationsCount(), 2);
    EXPECT_EQ(countRequests(), 0u);
}

TEST_F(QVNotificationsCounterServiceTest, TheServersCountsMakeTheBadge) {
    server.route("GET", kUnreadCountPath, 200, ok({{"messages", 4}, {"notifications", 2}}));
    counter->setup();
    counter->refreshNotificationsCountFromServer();
    ASSERT_TRUE(waitForBadge(6));
    EXPECT_EQ(counter->unreadMessagesCount(), 4);
    EXPECT_EQ(counter->unreadNotificationsCount(), 2);

    counter->decreaseCountOfUnreadNotificationsBy(1);
    ASSERT_TRUE(waitForBadge(5));

    server.route("GET", kUnreadCountPath, 200, ok({{"notifications", 1}}));
    counter->refreshNotificationsCountFromServer();
    ASSERT_TRUE(waitForBadge(1)) << "a missing count reads as 0";
}

// One retry is pending at a time, however many refreshes failed, after doubling delays.
TEST_F(QVNotificationsCounterServiceTest, AFailedRefreshIsRetriedAfterDoublingDelaysUntilReset) {
    ManualClockScope clock;
    // Timers of earlier tests in this process would pass for the counter's retry.
    platform::RunLoop::main().cancelAllTimers();
    server.route("GET", kUnreadCountPath, 500, envelope(false));
    // The failure has been heard once its retry waits on the clock.
    auto retryScheduled = [] {
        return runMainLoopUntil([] { return platform::RunLoop::main().hasScheduledTimers(); });
    };
    counter->setup();
    for (int refresh = 0; refresh < 3; ++refresh)
        counter->refreshNotificationsCountFromServer();
    ASSERT_TRUE(runMainLoopUntil([&] { return countRequests() == 3; }));
    ASSERT_TRUE(retryScheduled());
    settle();
    clock.advance(1.9);
    settle();
    EXPECT_EQ(countRequests(), 3u);
    clock.advance(0.1);
    ASSERT_TRUE(runMainLoopUntil([&] { return countRequests() == 4; }));
    ASSERT_TRUE(retryScheduled());
    settle();
    clock.advance(3.9);
    settle();
    EXPECT_EQ(countRequests(), 4u) << "the second retry waits twice as long";

    server.route("GET", kUnreadCountPath, 200, ok({{"messages", 0}, {"notifications", 3}}));
    clock.advance(0.1);
    ASSERT_TRUE(waitForBadge(3));
    EXPECT_EQ(countRequests(), 5u);
    clock.advance(100);
    settle();
    EXPECT_EQ(countRequests(), 5u) << "one chain, ended by the success";

    // After a reset the retries stop, and a late answer leaves the badge at 0.
    server.route("GET", kUnreadCountPath, 500, envelope(false));
    counter->refreshNotificationsCountFromServer();
    ASSERT_TRUE(retryScheduled());
    EXPECT_EQ(countRequests(), 6u);
    counter->reset();
    clock.advance(10);
    settle();
    EXPECT_EQ(countRequests(), 6u);
    EXPECT_EQ(badge(), 0);
}

} // namespace
} // namespace qvtest

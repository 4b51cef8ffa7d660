/*
 * Follows the network state from a simulated monitor to the yes-or-no answer and the notification
 * posted on a change. The fixture makes the monitor report an unreachable network and records the
 * posted values in order. Reports arrive through the main loop, so the answer right after a start
 * is still the default one. Monitor and source are shared, so they are put back after each test.
 */
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Net/ReachabilityMonitor.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

using platform::ReachabilityMonitor;
using platform::ReachabilityStatus;

namespace {

struct QVReachabilityTest : testing::Test {
    std::vector<bool> posted;
    std::shared_ptr<platform::NotificationObserver> observer;

    void SetUp() override {
        // The opposite of the default answer, which makes the arrival of the first report visible.
        ReachabilityMonitor::shared()->setSource([] { return ReachabilityStatus::NotReachable; });
        observer = platform::NotificationCenter::defaultCenter().addObserver(
            QVReachabilityChangedNotification, nullptr, [this](const platform::Notification& n) {
                // The notification's object must hold exactly a bool, otherwise the cast throws.
                posted.push_back(std::any_cast<bool>(n.object));
            });
    }
    void TearDown() override {
        QVReachability::stopMonitoring();
        ReachabilityMonitor::shared()->setSource(nullptr);
    }
};

} // namespace

TEST_F(QVReachabilityTest, CountsAsReachableUntilTheFirstReport) {
    // Asking is enough to start the monitoring, as the next line shows. Until a report comes in,
    // the answer is true.
    EXPECT_TRUE(QVReachability::reachable());
    EXPECT_TRUE(ReachabilityMonitor::shared()->isMonitoring());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !posted.empty(); }));
    EXPECT_EQ(posted, std::vector<bool>{false});
    EXPECT_FALSE(QVReachability::reachable());
}

TEST_F(QVReachabilityTest, PostsEveryChangeWithWhetherTheNetworkIsReachable) {
    QVReachability::startMonitoring();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return posted.size() == 1; }));
    // Unknown counts as not reachable. After the first false, these three give true, false, true,
    // so each of them flips the answer.
    for (auto status : {ReachabilityStatus::ReachableViaWiFi, ReachabilityStatus::Unknown,
                        ReachabilityStatus::ReachableViaWWAN}) {
        ReachabilityMonitor::shared()->simulateStatus(status);
    }
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return posted.size() == 4; }));
    EXPECT_EQ(posted, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(QVReachability::reachable());
}

TEST_F(QVReachabilityTest, AfterStoppingItStartsAgainAndAnswersReachable) {
    QVReachability::startMonitoring();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return posted.size() == 1; }));
    EXPECT_FALSE(QVReachability::reachable());
    QVReachability::stopMonitoring();
    // Stopping forgets the last report, so the answer is true again. The question also restarts
    // the monitoring, which brings the second post.
    EXPECT_TRUE(QVReachability::reachable());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return posted.size() == 2; }));
    EXPECT_FALSE(QVReachability::reachable());
}
